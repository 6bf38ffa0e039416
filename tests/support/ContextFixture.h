#pragma once

#include "support/TestContext.h"
#include "support/Testing.h"

/// A registered context, signed in as the account "me".
class ContextFixture : public testing::Test, public TestContext
{
protected:
    ContextFixture() { signIn("me"); }
};
