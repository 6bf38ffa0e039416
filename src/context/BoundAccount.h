#pragma once

struct CurrentUserInfo;
struct UserConfig;

/// What a thread of the library sees of the signed-in account while it carries out a request: copies of the paths
/// record and of the current user, taken on the host's thread when the account was opened. While one is bound,
/// CommonFun::getUserContext and the current user's getters answer these copies, so that the thread never reads the
/// records that the host's thread may be writing. Bindings nest; the innermost holds.
class BoundAccount
{
public:
    /// Either may be null: the account was opened without that record. An earlier account is one that another has
    /// followed since: the request was made before that one opened.
    BoundAccount(UserConfig* config, CurrentUserInfo* user, bool isEarlier = false);
    ~BoundAccount();
    BoundAccount(const BoundAccount&) = delete;
    BoundAccount& operator=(const BoundAccount&) = delete;

    /// Whether this thread runs bound to an account.
    static bool isBound();
    /// Whether it runs bound to an earlier account, whose files are not the open ones.
    static bool isBoundToAnEarlierAccount();
    static UserConfig* config();
    static CurrentUserInfo* user();

private:
    const BoundAccount* const m_outer;
    UserConfig* const m_config;
    CurrentUserInfo* const m_user;
    const bool m_isEarlier;
};
