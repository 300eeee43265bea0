// The checker's fixture (scripts/check-unity-names): never compiled.
#define MAX_ROWS 12

namespace
{
constexpr int kLimit = 3;
constexpr int kFirst = 0;
constexpr int kRow = 3; // Two's using-directive brings FixtureIds::kRow
constexpr int kShown = 1; // Two's header declares kShown
int Count(int n)
{
    return n;
}
struct Row
{
    int a;
};
using Text = const char*;
const char* name = "pointer to const, of external linkage";
} // namespace

static void Helper() {}

// Within this body FixtureTexts::kTitle meets Two's file-local kTitle.
void ShowTitle()
{
    using namespace FixtureTexts;
}

namespace vantrel
{
namespace
{
int Scoped = 1;
}
} // namespace vantrel

class Widget
{
    int kLimit;
    void Count();
};

void Widget::Count()
{
    static int Row = 0;
}

// One suite, without a fixture here and with one in Two.
TEST(FixtureSuite, Plain) {}
