#pragma once

#include "context/CommonFun.h"
#include "context/GlobalData.h"

#include <functional>

/// Calls an operation, or reads a field, of an object that may be missing. Without the object it does nothing, and
/// answers null, 0, false, or an empty text, container or record.
template <typename Object, typename Member, typename... Arguments>
auto callIfPresent(Object* object, Member member, const Arguments&... arguments)
{
    using Result = std::decay_t<std::invoke_result_t<Member, Object*, const Arguments&...>>;
    return object ? std::invoke(member, object, arguments...) : Result();
}

/// The same on the registered context.
template <typename Operation, typename... Arguments>
auto callContext(Operation operation, const Arguments&... arguments)
{
    return callIfPresent(CommonFun::getGlobalData(), operation, arguments...);
}
