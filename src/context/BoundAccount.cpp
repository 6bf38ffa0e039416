#include "context/BoundAccount.h"

namespace {

thread_local const BoundAccount* innermost = nullptr;

} // namespace

BoundAccount::BoundAccount(UserConfig* config, CurrentUserInfo* user)
    : m_outer(innermost), m_config(config), m_user(user)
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

UserConfig* BoundAccount::config()
{
    return innermost ? innermost->m_config : nullptr;
}

CurrentUserInfo* BoundAccount::user()
{
    return innermost ? innermost->m_user : nullptr;
}
