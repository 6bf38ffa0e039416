#pragma once

#include <QString>

/// The folders of the accounts opened in this process, each known by its path and its identity. Only a sign-in (an
/// opener) makes an account's folder; every writer below one asks here before it makes or writes a file.
///
/// A folder's identity is its file system and its inode, taken when it is opened. The file system is told by the id
/// that it gives itself where it has one (a disk mounted again on another device keeps it), else by its device. A
/// folder at the same path with another identity, such as a mount point's own folder once the disk is taken away or a
/// folder that another program made there, is not the account's.
///
/// Any thread. Its lock is a leaf: nothing else is called while it is held.
class AccountFolder
{
public:
    /// Told by each opener once it has made or found the folder: takes its identity (see below). Any thread. The
    /// settings saves kept for the folder are carried out next.
    static void opened(const QString& folder);
    /// Whether the folder at that path is the one opened there: present and of the same identity. False for a
    /// folder never opened in this process.
    static bool isOwnPresent(const QString& folder);
    /// The known account folder that holds the path (absolute, clean), or empty when none does.
    static QString holding(const QString& path);
    /// For a writer about to make or write the file at the path: true when no known account folder holds it, or
    /// that folder's own is present. Otherwise logs one ERROR line naming the folder and the writer, and answers
    /// false: nothing is to be made.
    static bool mayWrite(const QString& path, const char* writer);
    /// Makes a folder below a present account folder (pictures, received files): false, with one ERROR line, when
    /// the account folder that holds it is gone or another. A path that no account folder holds is made as before.
    ///
    /// The folders below are made from the account folder found, never through its path again, so that a folder
    /// taken away meanwhile is not made anew.
    static bool makeBelow(const QString& folder, const char* writer);

    /// Told by a sign-in that loads an account's record, before its openers run: the folder is an account's, which only
    /// they make. Until one of them has opened it, a settings save that cannot be made in it is kept (see
    /// CModifyConfigFile).
    static void awaited(const QString& folder);
    /// The folder told so that holds the path, while no opener has opened it since; otherwise empty.
    static QString awaitedHolding(const QString& path);

    /// Whether a known account folder lies within the folder, or is it.
    static bool holdsAny(const QString& folder);

    /// The path made absolute and clean, as this class compares paths.
    static QString cleaned(const QString& path);
};
