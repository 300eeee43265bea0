// The checker's fixture (scripts/check-unity-names): never compiled.
#define MAX_ROWS 10
#include "FixtureIds.h"

// Its names meet One's file-local ones; its alias Text names what One's does.
using namespace FixtureIds;

namespace
{
constexpr int kLimit = 4;
int Count(int n, int m)
{
    return n + m;
}
struct Row
{
    long b;
};
using Text = const char*;
void Helper() {}
const char* const kTitle = "two";
enum
{
    kFirst,
    kSecond
};
} // namespace

namespace vantrel::other
{
static int Scoped = 2;
}

const char* name = "external, beside One's file-local name";
// kGhost in a comment, and in a string, names nothing
const char* const kMessage = "namespace { int kGhost; }";

TEST_F(FixtureSuite, WithFixture) {}
