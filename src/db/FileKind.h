#pragma once

#include <QtGlobal>

class GlobalData;
class QSqlDatabase;
class QString;
struct UserConfig;

/// What sets one of the six database files apart. kFileKinds holds a row for each, which the files' accessors, the
/// pool, the openers, the road that mends the files and DB::closeAllDB go through. A new file is a row here, with what
/// the row points to or stands beside: its remakeTables and newWorker functions, its place in FileIndex, its context
/// getter and setter in GlobalData, and its opener in db/account/.
struct FileKind
{
    const char* fileName;
    const char* connectionPrefix; ///< Of its main connection; each other thread's own adds "Thread".
    int poolKind;                 ///< The DBThreadKind of its pooled connections, or kNotPooled.
    const char* poolPrefix;       ///< Of its pooled connections, followed by the thread's id.
    QString UserConfig::*pathKey; ///< Where the paths record keeps its path; null where it keeps none.
    QSqlDatabase* (GlobalData::*getter)() const;
    void (GlobalData::*setter)(QSqlDatabase*);
    bool isOfAnAccount; ///< It lies in an account's folder, unlike UserInfo.db.
    /// Makes its tables once it is opened again after a fault, with none of an opening's one-time copies. Defined
    /// with the openers.
    void (*remakeTables)();
    /// Gives the context a new worker for it when its opener opens it; null where the context makes one on demand.
    /// Defined with the workers.
    void (*giveNewWorker)();
};

constexpr int kNotPooled = -1;
constexpr int kFileKindCount = 6;

/// In the order in which DB::closeAllDB closes them.
extern const FileKind kFileKinds[kFileKindCount];

namespace remakeTables {
// Defined with the openers.
void basicInfo();
void messages();
void sessions();
void duu();
void agent();
void allUsers();
} // namespace remakeTables

namespace newWorker {
// Defined with the workers.
void basicInfo();
void messages();
void sessions();
void duu();
} // namespace newWorker

/// Where each file's row stands in kFileKinds.
enum FileIndex : int { kAgentFile, kAllUsersFile, kSessionsFile, kDuuFile, kBasicInfoFile, kMessagesFile };
