// What a host leaves when it is killed at any sync of a step of an account's life, or when that sync fails. A child
// takes the step under the preloaded shim of support/FailingCalls.h, which watches the syncs of every file below the
// child's Documents folder (the databases, their journals and the folders that hold them, and the settings files with
// their copies): it is killed just before or just after its Nth sync, or that sync fails with EIO, for each N up to
// the syncs that the step makes. Then another child signs in again, as the host's next start does. That sign-in finds
// every table and index of the stored format, each stamp that it updates reads back, every batch whole or absent,
// nothing of a killed save beside a settings file and every file sound, and it logs no ERROR.
#include "support/FailingCalls.h"
#include "support/StoredFormat.h"
#include "support/TestAccount.h"
#include "whole/Steps.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QSettings>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

using failing_calls::ChildRun;
using failing_calls::Failure;
using testing::IsEmpty;

namespace {

/// The points' children that run at once.
constexpr int kAtOnce = 8;

const QStringList kFiles{"basicInfo.db", "localDataNew.db", "sessionManager.db",
                         "duuInfo.db",   "agentDataNew.db", "UserInfo.db"};

/// Each database file below a home by its name.
using Files = QMap<QString, QString>;

Files filesIn(const QString& home)
{
    Files files;
    for (QDirIterator found(home, {"*.db"}, QDir::Files, QDirIterator::Subdirectories); found.hasNext();) {
        found.next();
        files.insert(found.fileName(), found.filePath());
    }
    return files;
}

/// Each table of a file with its columns and their types in the order of their names, and each index as it was made,
/// but for those of the chats. An older file's upgrade adds its columns at the end, where a new file has them in
/// their place: both describe alike.
QStringList describe(const QString& path)
{
    const QString notAChats = "tbl_name NOT LIKE 'msgrecord\\_%' ESCAPE '\\' AND tbl_name NOT LIKE 'agentMessage\\_%' "
                              "ESCAPE '\\'";
    return queryFile(path, "SELECT m.name || '(' || (SELECT group_concat(c, ', ') FROM (SELECT p.name || ' ' || p.type "
                           "AS c FROM pragma_table_info(m.name) AS p ORDER BY p.name)) || ')' FROM sqlite_master AS m "
                           "WHERE m.type = 'table' AND " +
                               notAChats +
                               " UNION ALL SELECT sql FROM sqlite_master WHERE type = 'index' AND sql NOT NULL AND " +
                               notAChats);
}

int count(const QString& path, const QString& table, const QString& where = "1")
{
    if (queryFile(path, "SELECT count(*) FROM sqlite_master WHERE name = '" + table + "'").value(0) == "0")
        return 0;
    return queryFile(path, "SELECT count(*) FROM " + table + " WHERE " + where).value(0).toInt();
}

/// A fault unless the count is that of the whole batch or none.
QStringList wholeOrAbsent(const QString& batch, int stored, int whole)
{
    if (stored == 0 || stored == whole)
        return {};
    return {QString("%1 of the %2 %3 are stored").arg(stored).arg(whole).arg(batch)};
}

/// The settings keys that hold neither all the values of the save nor all those before it.
QStringList settingsHalfSaved(const Files& files)
{
    const QString path = QFileInfo(files["basicInfo.db"]).path() + "/newConfig.ini";
    const QSettings settings(path, QSettings::IniFormat);
    int saved = 0;
    int before = 0;
    for (int key = 0; key < kStepSettingsKeys; ++key) {
        const QString value = settings.value("saved/key" + QString::number(key)).toString();
        saved += value == "new";
        before += value == "old";
    }
    if (saved == kStepSettingsKeys || before == kStepSettingsKeys)
        return {};
    return {QString("%1 keys of newConfig.ini hold the save, %2 what was before").arg(saved).arg(before)};
}

/// The rows of each table of the stored format that the file has, read at once; a table that it lacks is left out.
QMap<QString, int> rowsOfEachTable(const QString& path, const QString& file)
{
    const QStringList tables = queryFile(path, "SELECT name FROM sqlite_master WHERE type = 'table'");
    QStringList counts;
    for (const QString& create : storedFormat()[file].filter(QRegularExpression("^CREATE TABLE "))) {
        const QString table = create.section(' ', 2).section('(', 0, 0);
        if (tables.contains(table))
            counts << "SELECT '" + table + "', count(*) FROM " + table;
    }
    QMap<QString, int> rows;
    for (const QString& row : queryFile(path, counts.join(" UNION ALL ")))
        rows.insert(row.section('|', 0, 0), row.section('|', 1).toInt());
    return rows;
}

/// What the older account kept and the new files took over: every table of the files that it had keeps its row, each
/// session and duu table holds every row, and the stamps of both went with them.
QStringList olderRowsLost(const Files& files)
{
    QStringList faults;
    for (const char* file : {"basicInfo.db", "localDataNew.db", "agentDataNew.db"}) {
        const QMap<QString, int> rows = rowsOfEachTable(files[file], file);
        for (auto table = rows.begin(); table != rows.end(); ++table) {
            if (table.value() == 0)
                faults << file + (' ' + table.key()) + " lost its row";
        }
    }
    for (const char* file : {"sessionManager.db", "duuInfo.db"}) {
        const QMap<QString, int> rows = rowsOfEachTable(files[file], file);
        for (auto table = rows.begin(); table != rows.end(); ++table) {
            if (table.key() != "last_time" && table.value() != kStepOlderRows)
                faults << QString("%1 %2 holds %3 of the %4 rows")
                              .arg(file, table.key())
                              .arg(table.value())
                              .arg(kStepOlderRows);
        }
    }
    if (count(files["sessionManager.db"], "last_time", "sessionId = 'session_set' AND lastTime = 's'") != 1)
        faults << "the session settings' stamp was not taken over";
    if (count(files["duuInfo.db"], "last_time", "sessionId = 'myDuuMsg_version' AND lastTime = '7'") != 1)
        faults << "the duu messages' version was not taken over";
    return faults;
}

struct Step
{
    const char* name;
    /// What the step's batch left that is neither whole nor absent, after the next sign-in.
    std::function<QStringList(const Files&)> halfDone;
};

const Step kSteps[] = {
    {"first-sign-in", [](const Files&) { return QStringList(); }},
    {"contacts-made-anew",
     [](const Files& files) {
         return wholeOrAbsent("contacts", count(files["basicInfo.db"], "localfriendNew", "nickname = 'batch'"),
                              kStepBatch);
     }},
    {"older-account", olderRowsLost},
    {"new-chats",
     [](const Files& files) {
         int stored = 0;
         for (int chat = 0; chat < kStepNewChats; ++chat)
             stored += count(files["localDataNew.db"], "msgrecord_new" + QString::number(chat));
         return wholeOrAbsent("messages into new chats", stored, kStepBatch);
     }},
    {"settings-save", settingsHalfSaved},
    {"sign-out",
     [](const Files& files) {
         return wholeOrAbsent("queued messages", count(files["localDataNew.db"], "msgrecord_queued"), kStepBatch) +
                wholeOrAbsent("queued contacts", count(files["basicInfo.db"], "localfriendNew", "nickname = 'queued'"),
                              kStepBatch) +
                wholeOrAbsent("queued sessions",
                              count(files["sessionManager.db"], "message_session", "sessionId LIKE 'queued%'"),
                              kStepBatch);
     }},
};

void PrintTo(const Step& step, std::ostream* out)
{
    *out << step.name;
}

/// Where a child is stopped: killed before or after its Nth sync, or with that sync failing where there is no kill;
/// at 0 nowhere.
struct Point
{
    QString kill;
    long at = 0;
    long of = 0;

    /// The name of the point's home.
    QString name() const { return (kill.isEmpty() ? "eio" : kill) + '-' + QString::number(at); }

    std::string description() const
    {
        const std::string where = std::to_string(at) + " of " + std::to_string(of);
        if (at == 0)
            return "not stopped";
        return kill.isEmpty() ? "the sync " + where + " failing"
                              : "killed " + kill.toStdString() + " the sync " + where;
    }
};

} // namespace

class KilledAtASync : public testing::TestWithParam<Step>
{
protected:
    /// Each file of a new account as the stored format makes it, described as the files are, by the file's name.
    static const QMap<QString, QStringList>& expectedFiles()
    {
        static const QMap<QString, QStringList> files = [] {
            QMap<QString, QStringList> described;
            const QMap<QString, QStringList> format = storedFormat();
            for (const QString& file : kFiles) {
                const QString path = homePath("stored-format/" + file);
                prepareFile(path, format[file]);
                described.insert(file, describe(path));
            }
            return described;
        }();
        return files;
    }

    /// Takes the step in a home of its own, stopped at the point, then signs in again there; answers each fault that
    /// the next sign-in finds.
    QStringList faultsAt(const Point& point, ChildRun* step = nullptr) const
    {
        const QString home = homePath(GetParam().name + ('/' + point.name()));
        const QString watched = home + "/Documents";
        const ChildRun taken = failing_calls::runUnder({"sync", point.at, false, watched, 0, point.kill}, TAKE_A_STEP,
                                                       {GetParam().name, home}, home + '/' + GetParam().name + ".log");
        if (step)
            *step = taken;
        QStringList faults;
        // A step that syncs fewer times in this run than when it was counted ends well before the point.
        if (!taken.hasEndedWell && !(taken.wasKilled && !point.kill.isEmpty()))
            faults << "the step ended badly: " + taken.standardError;
        if (!point.kill.isEmpty() && taken.hasEndedWell && taken.calls() >= point.at)
            faults << "the step was not killed at its sync";

        const ChildRun next = failing_calls::runUnder({"sync", 0, false, watched}, TAKE_A_STEP, {"next-sign-in", home},
                                                      home + "/next-sign-in.log");
        if (!next.hasEndedWell)
            faults << "the next sign-in ended badly: " + next.standardError;
        for (const QString& error : next.errors)
            faults << "the next sign-in logged " + error;
        const QStringList stamps = next.printed.filter(QRegularExpression("^stamp "));
        for (const QString& stamp : stamps) {
            if (!stamp.endsWith(QString(' ') + kStepStamp))
                faults << stamp.mid(6) + " read back";
        }
        if (stamps.size() != 5)
            faults << "the next sign-in read " + QString::number(stamps.size()) + " stamps back";

        const Files files = filesIn(home);
        for (const QString& file : kFiles) {
            if (!files.contains(file)) {
                faults << file + " is missing";
                continue;
            }
            const QStringList integrity = queryFile(files[file], "PRAGMA integrity_check");
            if (integrity != QStringList{"ok"})
                faults << file + ": " + integrity.join("; ");
            const QStringList made = describe(files[file]);
            for (const QString& expected : expectedFiles()[file]) {
                if (!made.contains(expected))
                    faults << file + " lacks " + expected;
            }
        }
        for (QDirIterator left(home, {"*.saving.*"}, QDir::Files, QDirIterator::Subdirectories); left.hasNext();)
            faults << left.next() + " is left";
        if (!files.isEmpty())
            faults << GetParam().halfDone(files);
        return faults;
    }
};

TEST_P(KilledAtASync, IsWholeAtTheNextSignIn)
{
    ChildRun counted;
    const QStringList unstopped = faultsAt({}, &counted);
    ASSERT_TRUE(counted.hasEndedWell) << counted.standardError;
    const long syncs = counted.calls();
    ASSERT_GT(syncs, 0);
    EXPECT_THAT(unstopped, IsEmpty()) << "not stopped";

    std::vector<Point> points;
    for (long at = 1; at <= syncs; ++at) {
        for (const char* kill : {"before", "after", ""})
            points.push_back({kill, at, syncs});
    }
    std::vector<QStringList> faults(points.size());
    std::atomic<std::size_t> next{0};
    std::vector<std::unique_ptr<QThread>> runners;
    for (int runner = 0; runner < kAtOnce; ++runner) {
        runners.emplace_back(QThread::create([&] {
            for (std::size_t point = next++; point < points.size(); point = next++)
                faults[point] = faultsAt(points[point]);
        }));
        runners.back()->start();
    }
    for (const std::unique_ptr<QThread>& runner : runners)
        runner->wait();

    for (std::size_t point = 0; point < points.size(); ++point)
        EXPECT_THAT(faults[point], IsEmpty()) << points[point].description();
}

INSTANTIATE_TEST_SUITE_P(, KilledAtASync, testing::ValuesIn(kSteps), [](const testing::TestParamInfo<Step>& step) {
    QString name;
    for (const QString& word : QString(step.param.name).split('-'))
        name += word.left(1).toUpper() + word.mid(1);
    return name.toStdString();
});
