#pragma once

#include "context/CommonFun.h"

/// One value for each service environment.
template <typename Value>
struct PerEnvironment
{
    Value prd;
    Value sit;
    Value pre;
    Value prexg;

    /// The value of the environment that the context names at this moment; PRD's for an unknown one.
    const Value& current() const
    {
        switch (CommonFun::getEnvironmentType()) {
        case EnvironmentType::SIT:
            return sit;
        case EnvironmentType::PRE:
            return pre;
        case EnvironmentType::PREXG:
            return prexg;
        default:
            return prd;
        }
    }
};
