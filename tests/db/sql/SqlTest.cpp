/*
 * Pins down the SQL helpers on real SQLite files: how values and names reach a statement, what an
 * upsert keeps, how batches nest, fail and end, and which failures are logged. Each test starts
 * with a table t, works on its thread's connection and checks the result through the fixture's own
 * reads, which see only committed rows. Expected log entries name the calling line of this source,
 * so a line number is taken right above the call it belongs to. The last tests hold
 * DirectStatement to the same answers as Statement.
 */
#include "db/sql/Sql.h"

#include "db/Connections.h"
#include "db/DB.h"
#include "db/sql/DirectStatement.h"
#include "support/AccountFixture.h"

#include <future>

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;

// Its members are public because the free function outcomes() reads the rows and errors from
// outside the class.
class SqlHelpers : public AccountFixture
{
public:
    // Columns a and b have no declared type, so SQLite keeps each value in the type it was given.
    SqlHelpers() { basicInfoSql("CREATE TABLE t(k TEXT PRIMARY KEY, a, b)"); }

    static QSqlDatabase db() { return DB::getThreadDatabase(); }
    QStringList stored() { return basicInfoSql("SELECT * FROM t ORDER BY k"); }
    using AccountFixture::takeErrors;
};

TEST_F(SqlHelpers, NullTextIsStoredEmptyUnlessAskedOtherwise)
{
    ASSERT_TRUE(sql::run(db(), "INSERT INTO t VALUES (?, ?, ?)", "1", QString(), sql::nullable(QString())));
    // arguments("2", true) fills two of the three placeholders, and true is stored as 1.
    ASSERT_TRUE(sql::run(db(), "INSERT INTO t VALUES (?, ?, ?)", sql::arguments("2", true), 5'000'000'000));
    // NullOnInsert writes NULL into a new row and empty text into an existing one. Key 3 is saved
    // once and keeps NULL; the second save of key 4 finds the row and turns its NULL into "".
    for (const char* key : {"3", "4", "4"})
        ASSERT_TRUE(sql::upsert(db(), "t", {{"k", key}}, {{"a", sql::NullOnInsert{}}}));

    EXPECT_THAT(stored(), ElementsAre("1||NULL", "2|1|5000000000", "3|NULL|NULL", "4||NULL"));
}

TEST_F(SqlHelpers, AnyTextComesBackAndIsFoundInAList)
{
    // Each text holds something that could be misread on the way: a quote, placeholder marks, a
    // null character, a character outside the 16-bit range, a leading byte order mark.
    const QStringList texts{"O'Neil", "%1 ? :name", QString("a") + QChar(0) + "b", "😀", QChar(0xFEFF) + QString("bom")};
    for (const QString& text : texts)
        ASSERT_TRUE(sql::insert(db(), "t", {{"k", text}}));

    QStringList wanted = texts;
    // This is far more than SQLite's default limit on bound parameters, so the list must work
    // without one placeholder per value.
    for (int filler = 0; filler < 300'000; ++filler)
        wanted.append("a");
    EXPECT_EQ(sql::texts(db(), "SELECT k FROM t WHERE k IN " + sql::list(wanted) + " ORDER BY rowid"), texts);
    EXPECT_FALSE(sql::exists(db(), "SELECT k FROM t WHERE k IN " + sql::list({})));
}

TEST_F(SqlHelpers, LoneSurrogateCannotSwallowAQuote)
{
    // Half of a surrogate pair has no UTF-8 form and becomes U+FFFD. The character after it must
    // survive: if the quote were lost with it, the text would end in the wrong place, "OR 1" would
    // run as SQL and the stored row would be found.
    const QString half = QChar(0xD800);
    sql::insert(db(), "t", {{"k", half + "x"}});

    EXPECT_THAT(stored(), ElementsAre("\uFFFDx|NULL|NULL"));
    EXPECT_THAT(sql::texts(db(), "SELECT k FROM t WHERE k IN " + sql::list({half + "') OR 1 --"})), IsEmpty());
}

TEST_F(SqlHelpers, NamesAreQuotedOnlyWhenTheyMustBe)
{
    EXPECT_EQ(sql::identifier("m_张三$1"), "m_张三$1");
    for (const QString name : {"m_a-b", "m_a@b.c", "m_a b", "m_\"; DROP TABLE t; --", "m_'?:x[", "\"m\""}) {
        const QString table = sql::identifier(name);
        EXPECT_EQ(sql::unquoted(table), name);
        EXPECT_TRUE(sql::run(db(), "CREATE TABLE " + table + "(x)")) << name;
        EXPECT_TRUE(sql::insert(db(), table, {{"x", 1}})) << name;
        // Looking up the raw name shows that all of it, with its quotes, semicolon and placeholder
        // marks, became the name of one table.
        EXPECT_TRUE(tableExists(db(), name)) << name;
    }
}

TEST_F(SqlHelpers, EscapedPatternFindsOnlyItsOwnText)
{
    const QStringList texts{"a%b", "a/b", "a_b", "a/%b", "axb"};
    for (const QString& text : texts)
        sql::insert(db(), "t", {{"k", text}});

    // The escape character must itself be escaped, or "a/b" would not find itself. An unescaped
    // "a_b" would match any single character in the middle.
    const QString search = "SELECT k FROM t WHERE k LIKE ? ESCAPE '/' ORDER BY rowid";
    for (const QString& text : texts)
        EXPECT_THAT(sql::texts(db(), search, sql::containing(text, '/')), ElementsAre(text));
    // With "%" as the third argument the underscore stays a wildcard. "a/%b" is not found, as two
    // characters stand between its a and b.
    EXPECT_THAT(sql::texts(db(), search, sql::containing("a_b", '/', "%")), ElementsAre("a%b", "a/b", "a_b", "axb"));
}

TEST_F(SqlHelpers, UpsertKeepsWhatItDoesNotUpdate)
{
    sql::Transaction batch(db());
    sql::Upsert upsert(batch, "t");
    // The second map is written on insert and on update, the third on insert only. So the next
    // call changes a to "second" and leaves b at "first".
    upsert({{"k", "1"}}, {{"a", "first"}}, {{"b", "first"}});
    upsert({{"k", "1"}}, {{"a", "second"}}, {{"b", "second"}});
    upsert({{"k", QString()}}, {{"a", "no key"}}, {{"b", 0}});
    // SQLite lets NULL keys repeat in such a table, but a null text is stored as "", so this meets
    // the row above. With nothing to update it succeeds and leaves that row alone.
    EXPECT_TRUE(sql::upsert(batch, "t", {{"k", QString()}}, {}));
    ASSERT_TRUE(batch.commit());

    EXPECT_THAT(stored(), ElementsAre("|no key|0", "1|second|first"));
}

TEST_F(SqlHelpers, StatementGoesOnAfterAFailureAndLeavesNoLock)
{
    sql::Insert insert(db(), "t");
    EXPECT_TRUE(insert({{"k", "1"}}));
    // The failed run must not spoil the statement: the same object inserts key 2 next.
    EXPECT_THAT(insert({{"k", "1"}}).error(), Holds("UNIQUE"));
    EXPECT_EQ(insert({{"k", "2"}}).changedRows(), 1);

    sql::Statement select(db(), "SELECT k FROM t");
    // exists() has to end the select after its first row. One left in mid-run would keep its read
    // lock, and the DELETE from the fixture's connection could not commit.
    EXPECT_TRUE(select.exists());
    EXPECT_THAT(basicInfoSql("DELETE FROM t"), IsEmpty());
    EXPECT_FALSE(select.exists());
}

TEST_F(SqlHelpers, ClosedConnectionFailsAndNeverFallsBackToTheDefaultOne)
{
    // A connection added without a name is Qt's default one, which QSqlQuery takes when it is
    // given an invalid database. It is open on the same file here, so a fallback would store the
    // row and return 5 instead of "-1".
    QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE");
    other.setDatabaseName(accountFile("basicInfo.db"));
    ASSERT_TRUE(other.open());

    EXPECT_FALSE(sql::insert({}, "t", {{"k", "1"}}));
    EXPECT_FALSE(sql::Transaction(QSqlDatabase()).commit());
    EXPECT_EQ(sql::textOr("-1", {}, "SELECT 5"), "-1");
    EXPECT_THAT(stored(), IsEmpty());
}

TEST_F(SqlHelpers, FailureIsLoggedFromTheCallersLine)
{
    sql::run(db(), "SELECT 1").orLog("unseen");
    // Must stay directly above the call, since the log names the line where the statement was run.
    const int line = __LINE__ + 1;
    sql::run(db(), "SELECT * FROM absent").orLog("Store::read(),ERROR:id=7");

    EXPECT_THAT(
        takeErrors(),
        ElementsAre(Holds(QString("[SqlTest.cpp:%1]: Store::read(),ERROR:id=7，数据库错误:no such table").arg(line))));
}

TEST_F(SqlHelpers, InnerTransactionJoinsTheOuterOne)
{
    const auto insertInside = [](const char* key, bool commit) {
        sql::Transaction inner(db());
        sql::insert(inner, "t", {{"k", key}});
        // Without a commit the inner batch is undone when it goes out of scope, and the outer one
        // carries on.
        EXPECT_TRUE(!commit || inner.commit());
    };
    {
        const sql::Transaction abandoned(db());
        // The inner commit only hands its row to the outer batch, which is dropped uncommitted and
        // takes the row with it.
        insertInside("lost with the outer", true);
    }
    sql::Transaction outer(db());
    insertInside("kept", true);
    insertInside("rolled back", false);
    EXPECT_THAT(stored(), IsEmpty());

    ASSERT_TRUE(outer.commit());
    EXPECT_THAT(stored(), ElementsAre("kept|NULL|NULL"));
}

TEST_F(SqlHelpers, FailedCommitIsLoggedAndTakesNoLaterWriteWithIt)
{
    basicInfoSql("CREATE TABLE child(k REFERENCES t DEFERRABLE INITIALLY DEFERRED)");
    sql::run(db(), "PRAGMA foreign_keys = ON");

    sql::Transaction batch(db());
    // The reference is deferred, so the orphan is accepted here and refused only at the commit.
    ASSERT_TRUE(sql::insert(batch, "child", {{"k", "orphan"}}));
    EXPECT_FALSE(batch.commit());
    EXPECT_THAT(takeErrors(), ElementsAre(AllOf(Holds("[SqlTest.cpp:"), Holds("FOREIGN KEY"))));

    // SQLite keeps a transaction open when its commit fails on a deferred key. Unless it is rolled
    // back, this write would join it and not be stored.
    EXPECT_TRUE(sql::insert(db(), "t", {{"k", "later"}}));
    EXPECT_THAT(stored(), ElementsAre("later|NULL|NULL"));
    EXPECT_THAT(basicInfoSql("SELECT * FROM child"), IsEmpty());
}

TEST_F(SqlHelpers, BatchThatCannotBeginRunsNoneOfItsStatementsAndSaysWhyOnce)
{
    QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
    other.setDatabaseName(accountFile("basicInfo.db"));
    ASSERT_TRUE(other.open() && sql::run(other, "BEGIN IMMEDIATE"));
    // Without a wait the batch is refused at once by the write lock that the other connection
    // holds.
    ASSERT_TRUE(sql::run(db(), "PRAGMA busy_timeout = 0"));
    {
        const int line = __LINE__ + 1;
        sql::Transaction batch(db());
        // Even a select that needs no lock is refused. If statements ran after a failed begin,
        // each write would be committed on its own, outside any batch.
        EXPECT_FALSE(sql::exists(batch, "SELECT 1"));
        EXPECT_FALSE(sql::insert(batch, "t", {{"k", "1"}}).orLog("told already"));
        EXPECT_FALSE(sql::upsert(batch, "t", {{"k", "2"}}, {{"a", 2}}));
        EXPECT_FALSE(batch.commit().orLog("told already"));
        EXPECT_THAT(takeErrors(), ElementsAre(Holds(QString("[SqlTest.cpp:%1]: sql::Transaction::Transaction(),ERROR:"
                                                            "开始事务失败，数据库错误:database is locked")
                                                        .arg(line))));
    }
    EXPECT_TRUE(sql::exists(db(), "SELECT 1")) << "statements run again once the batch has ended";

    ASSERT_TRUE(sql::run(other, "ROLLBACK"));
    EXPECT_TRUE(sql::insert(db(), "t", {{"k", "after"}}));
    EXPECT_THAT(stored(), ElementsAre("after|NULL|NULL"));
    EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_F(SqlHelpers, BatchThatFillsTheFileStoresNoneOfItsLaterRows)
{
    // The limit cannot go below the file's size, so this leaves no room to grow.
    ASSERT_TRUE(sql::run(db(), "PRAGMA max_page_count = 1"));
    {
        sql::Transaction batch(db());
        sql::Insert insert(batch, "t");
        ASSERT_TRUE(insert({{"k", "before"}, {"a", ""}}));
        // SQLite may roll back the whole transaction when the file is full. A later insert would
        // then run outside it and be stored alone, so the batch has to refuse everything that
        // follows, including a write made through the connection itself.
        ASSERT_FALSE(insert({{"k", "too large"}, {"a", QString(100'000, 'x')}}));
        insert({{"k", "after"}, {"a", ""}});
        EXPECT_FALSE(sql::upsert(db(), "t", {{"k", "version"}}, {{"a", 2}}));
        EXPECT_FALSE(batch.commit());
        EXPECT_FALSE(batch.commit());
    }
    EXPECT_THAT(stored(), IsEmpty());
    EXPECT_THAT(takeErrors(), testing::Contains(Holds("full")));

    EXPECT_TRUE(sql::upsert(db(), "t", {{"k", "next batch"}}, {}));
    EXPECT_THAT(stored(), ElementsAre("next batch|NULL|NULL"));
}

TEST_F(SqlHelpers, BatchesThatReadAndThenWriteWaitForEachOther)
{
    const auto countUp = [] {
        for (int round = 0; round < 25; ++round) {
            sql::Transaction batch(db());
            // The batch must hold the write lock before this read, or two threads could read the
            // same count and one step would be lost. The first round finds no row and starts from
            // 0; four writers of 25 rounds then end at 100.
            const int count = sql::scalar(batch, "SELECT a FROM t").toInt();
            EXPECT_TRUE(sql::upsert(batch, "t", {{"k", "count"}}, {{"a", count + 1}}) && batch.commit());
        }
    };
    std::vector<std::future<void>> writers(4);
    for (auto& writer : writers)
        writer = std::async(std::launch::async, countUp);
    // Destroying a future from std::async waits for its thread, so all writers are done before the
    // table is read.
    writers.clear();

    EXPECT_THAT(stored(), ElementsAre("count|100|NULL"));
}

TEST_F(SqlHelpers, FailuresThatNobodyLoggedAreToldOnceWhenTheBatchEnds)
{
    basicInfoSql(
        "CREATE TRIGGER refuse BEFORE INSERT ON t WHEN NEW.k LIKE 'bad%' BEGIN SELECT RAISE(ABORT, 'no'); END");
    ASSERT_TRUE(sql::insert(db(), "t", {{"k", "stored"}}));

    const int line = __LINE__ + 1;
    sql::Transaction batch(db());
    sql::Insert insert(batch, "t");
    for (const char* key : {"good", "bad1", "bad2"})
        insert({{"k", key}});
    // Three failures are left for the summary: bad1, bad2 and bad4. This one logs itself, the
    // duplicate of "stored" is expected, and bad4 fails through the trigger, which is not the kind
    // its call expects.
    insert({{"k", "bad3"}}).orLog("Store::save(),ERROR:bad3");
    insert({{"k", "stored"}}).expecting(sql::Expected::DuplicateKey);
    insert({{"k", "bad4"}}).expecting(sql::Expected::DuplicateKey); // not that kind of failure
    const sql::Result committed = batch.commit();

    // The commit returns false because statements failed, yet "good" is stored: the trigger's
    // ABORT undoes only its own statement.
    EXPECT_FALSE(committed.orLog("told already"));
    EXPECT_EQ(committed.error(), "no Unable to fetch row");
    EXPECT_THAT(
        takeErrors(),
        ElementsAre(Holds("Store::save(),ERROR:bad3，数据库错误:no"),
                    Holds(QString("[SqlTest.cpp:%1]: sql::Transaction,ERROR:3条语句失败，数据库错误:no").arg(line))));
    EXPECT_THAT(stored(), ElementsAre("good|NULL|NULL", "stored|NULL|NULL"));

    {
        sql::Transaction expectedOnly(db());
        EXPECT_FALSE(sql::insert(expectedOnly, "t", {{"k", "good"}}).expecting(sql::Expected::DuplicateKey));
        EXPECT_FALSE(sql::run(expectedOnly, "DELETE FROM absent").expecting(sql::Expected::MissingTable));
        EXPECT_TRUE(expectedOnly.commit());
    }
    {
        // A batch that ends without a commit still reports its unlogged failures.
        const sql::Transaction abandoned(db());
        sql::insert(abandoned, "t", {{"k", "bad5"}});
    }
    EXPECT_THAT(takeErrors(), ElementsAre(Holds("1条语句失败")));
}

TEST_F(SqlHelpers, ConnectionThatIsNotOpenRefusesWritesAndSaysSoOnce)
{
    QSqlDatabase closed = QSqlDatabase::addDatabase("QSQLITE", "closed");
    closed.setDatabaseName(accountFile("basicInfo.db"));
    // One connection is known to Qt but never opened, the other is invalid. Both must fail alike.
    for (const QSqlDatabase& connection : {closed, QSqlDatabase()}) {
        const int line = __LINE__ + 1;
        sql::Transaction batch(connection);
        sql::Insert insert(batch, "t");
        for (const char* key : {"1", "2"})
            EXPECT_FALSE(insert({{"k", key}}));
        EXPECT_FALSE(batch.commit());
        EXPECT_THAT(takeErrors(),
                    ElementsAre(Holds(QString("[SqlTest.cpp:%1]: sql::Transaction::Transaction(),ERROR:开始事务失败，"
                                              "数据库错误:database not open")
                                          .arg(line))));

        const int writeLine = __LINE__ + 1;
        // Outside a batch a write logs this failure by itself, without orLog(), while the read
        // below returns false and logs nothing: one entry is expected for the two.
        EXPECT_FALSE(sql::run(connection, "DELETE FROM t"));
        EXPECT_FALSE(sql::exists(connection, "SELECT 1"));
        EXPECT_THAT(takeErrors(),
                    ElementsAre(AllOf(Holds(QString("[SqlTest.cpp:%1]:").arg(writeLine)), Holds("database not open"))));
    }
    EXPECT_THAT(stored(), IsEmpty());
}

namespace {

/// Whether a row came back, asked in each statement's own way.
bool finds(sql::Statement& select, const QString& key)
{
    return select.exists(key);
}

bool finds(sql::DirectStatement& select, const QString& key)
{
    // find() returns whether the statement ran; whether a row came back is in the flag, which has
    // to start as false for a search that fails.
    bool isFound = false;
    select.find(isFound, key);
    return isFound;
}

/// Runs the same statements in the ways that fail, and tells how each went and what was logged, without the origins.
template <typename Statement>
QStringList outcomes(SqlHelpers& test, const QSqlDatabase& db, const QSqlDatabase& locker)
{
    QStringList told;
    const auto tell = [&](const sql::Result& result) {
        told.append(QString("%1 %2 %3").arg(bool(result)).arg(result.changedRows()).arg(result.error()));
    };
    {
        // Both statements are made before the batch begins, and the insert must then work inside
        // it as well as outside.
        Statement insert(db, "INSERT INTO t (k, a) VALUES (?, ?)");
        Statement select(db, "SELECT 1 FROM t WHERE k = ?");
        tell(insert("1", 1));
        told.append(QString::number(finds(select, "1")) + QString::number(finds(select, "3")));
        sql::Transaction batch(db);
        tell(insert("1", 2));
        tell(insert("3", QString()));
        tell(batch.commit());
    }
    {
        Statement broken(db, "INSERT INTO absent VALUES (?)");
        // The missing table is told by the run, not by making the statement.
        tell(broken(1));
    }
    {
        Statement closed(QSqlDatabase(), "DELETE FROM t");
        tell(closed());
    }
    {
        sql::run(locker, "BEGIN IMMEDIATE");
        sql::run(db, "PRAGMA busy_timeout = 0");
        sql::Transaction refused(db);
        Statement insert(refused, "INSERT INTO t (k) VALUES (?)");
        tell(insert("4"));
        sql::run(locker, "ROLLBACK");
    }
    told.append(test.stored());
    // Taking the errors also empties the log, so the second run does not see those of the first.
    // Everything after the first "]: " is kept.
    for (const QString& error : test.takeErrors())
        told.append(error.section("]: ", 1));
    return told;
}

} // namespace

TEST_F(SqlHelpers, StatementOnSqliteItselfAnswersAndTellsAsOneThroughQtSql)
{
    QSqlDatabase locker = QSqlDatabase::addDatabase("QSQLITE", "locker");
    locker.setDatabaseName(accountFile("basicInfo.db"));
    ASSERT_TRUE(locker.open());

    const QStringList throughQt = outcomes<sql::Statement>(*this, db(), locker);
    // The second run inserts the same keys and needs an empty table to get the same answers.
    basicInfoSql("DELETE FROM t");
    const QStringList direct = outcomes<sql::DirectStatement>(*this, db(), locker);

    EXPECT_EQ(direct, throughQt);
    // Equal lists could both be wrong, so these check that the intended failures took place.
    EXPECT_THAT(throughQt, testing::Contains(Holds("UNIQUE constraint failed: t.k Unable to fetch row")));
    EXPECT_THAT(throughQt, testing::Contains(Holds("no such table: absent Unable to execute statement")));
    EXPECT_THAT(throughQt, testing::Contains(Holds("开始事务失败，数据库错误:database is locked")));
}

TEST_F(SqlHelpers, StatementsThatAConnectionKeepsCloseWithIt)
{
    const QString path = accountFile("basicInfo.db");
    QSqlDatabase own = openDatabase("own", path);
    const int withOwn = descriptorsOn(path);
    {
        sql::DirectStatement select(own, "SELECT 1 FROM t WHERE k = ?");
        sql::DirectStatement insert(own, "INSERT INTO t (k) VALUES (?)");
        ASSERT_TRUE(insert("1"));
        bool isFound = false;
        ASSERT_TRUE(select.find(isFound, "1") && isFound);
    }

    // This statement outlives its connection. Closing must release it first, because SQLite does
    // not fully close a connection with open statements, and a later run must report "database not
    // open".
    sql::DirectStatement kept(own, "INSERT INTO t (k) VALUES (?)");
    EXPECT_TRUE(kept("2"));
    closeDatabase(own);

    EXPECT_EQ(descriptorsOn(path), withOwn - 1) << "the connection is closed, though it kept statements";
    EXPECT_EQ(kept("3").error(), "database not open");
    EXPECT_THAT(stored(), ElementsAre("1|NULL|NULL", "2|NULL|NULL"));
}

TEST_F(SqlHelpers, RowOnSqliteItselfReadsEachValueAsQtSqlDoes)
{
    // The values sit where conversions differ: beyond 32 and 64 bits, fractions, numbers with
    // spaces or letters around them, and a blob that is not valid UTF-8.
    basicInfoSql("INSERT INTO t VALUES ('1', NULL, ''), ('2', 3000000000, -7), ('3', 2.5, 1e20), ('4', ' 12 ', '12x'), "
                 "('5', x'e4bda0ff', '😀'), ('6', 0.1, '1.9')");
    const auto readAll = [](const sql::Row& row) {
        QStringList read;
        for (int column = 0; column < 3; ++column) {
            const QVariant value = row.value(column);
            read.append(QString("%1:%2 %3 %4 %5 %6")
                            .arg(value.typeName())
                            .arg(value.isNull())
                            .arg(row.text(column).isNull() ? "null" : row.text(column))
                            .arg(row.integer(column))
                            .arg(row.integer64(column))
                            .arg(row.isOne(column)));
        }
        return read.join(" | ");
    };
    const QString select = "SELECT * FROM t ORDER BY k";

    const QStringList throughQt = sql::rows(db(), readAll, select);
    // Stops here if the reads through Qt SQL returned too little, since two empty lists would
    // compare as equal.
    ASSERT_EQ(throughQt.size(), 6);
    EXPECT_EQ(sql::DirectStatement(db(), select).rows(readAll), throughQt);
    // The query yields rows 2 and 3, and first() must give row 2, which is index 1 of the full
    // list.
    EXPECT_EQ(sql::DirectStatement(db(), select + " LIMIT 2 OFFSET 1").first(readAll), throughQt.value(1));
}
