#pragma once
// The checker's fixture (scripts/check-unity-names): never compiled.
namespace FixtureIds
{
constexpr int kRow = 7;
using Text = const char*;
} // namespace FixtureIds

// A name outside its namespace: it meets One's file-local kShown when One shares a batch
// with Two, which includes this header.
constexpr int kShown = 2;

namespace FixtureTexts
{
constexpr const char* kTitle = "title";
} // namespace FixtureTexts
