#pragma once
// The checker's fixture (scripts/check-unity-names): never compiled.
namespace FixtureIds
{
constexpr int kRow = 7;
using Text = const char*;
} // namespace FixtureIds
