#pragma once
// A suite of real main frames over one simulated host: the program's resources and
// application object, fresh system caches, the client-access product and the host layer.
#include "SqlHostTest.h"

class HostFrameTest : public SqlHostTest
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
};
