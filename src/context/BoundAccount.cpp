#include "context/BoundAccount.h"

namespace {

thread_local const BoundAccount* innermost = nullptr;

} // namespace

BoundAccount::BoundAccount(UserConfig* config, CurrentUserInfo* user, bool isEarlier)
    : m_outer(innermost), m_config(config), m_user(user), m_isEarlier(isEarlier)
{
    innermost = this;
}

BoundAccount::~BoundAccount()
{
    innermost = m_outer;
}

bool BoundAccount::isBound()
{
    return innermost != nullptr;
}

bool BoundAccount::isBoundToAnEarlierAccount()
{
    return innermost && innermost->m_isEarlier;
}

UserConfig* BoundAccount::config()
{
    return innermost ? innermost->m_config : nullptr;
}

CurrentUserInfo* BoundAccount::user()
{
    return innermost ? innermost->m_user : nullptr;
}
