#pragma once

#include "support/ContextFixture.h"

/// A context whose service environment the test changes.
class EnvironmentFixture : public ContextFixture
{
protected:
    void useEnvironment(int number) { context().setEnvironmentType(EnvironmentType::eEnvironmentType(number)); }

    /// What the getter answers in PRD, SIT, PRE and PREXG.
    template <typename Getter>
    auto answers(Getter getter)
    {
        QList<decltype(getter())> values;
        for (int environment = EnvironmentType::PRD; environment <= EnvironmentType::PREXG; ++environment) {
            useEnvironment(environment);
            values.append(getter());
        }
        return values;
    }
};
