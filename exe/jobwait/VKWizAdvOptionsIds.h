#pragma once
// Templates and controls of the job-wait wizard's advanced options sheet.

namespace VKWizAdvIds
{
constexpr unsigned int kCallStackTemplate = 958;
constexpr unsigned int kConditionsTemplate = 960;
constexpr unsigned int kSQLTemplate = 3220;
constexpr unsigned int kSocketsTemplate = 3222;
constexpr unsigned int kActGrpTemplate = 3223;
constexpr unsigned int kJavaTemplate = 3366;

constexpr int kHeading = 1770;
// The first group's buttons in index order.
constexpr int kChoice0 = 2001;
constexpr int kChoice1 = 2002;
constexpr int kChoice2 = 2003;
constexpr int kChoice3 = 2004;
// The frequency group of the levelled pages.
constexpr int kFrequencyFrame = 2010;
constexpr int kEveryInterval = 2011;
constexpr int kEveryNth = 2012;
constexpr int kNLabel = 2020;
constexpr int kN = 2021;
constexpr int kNUnit = 2022;
// The call-stack page's wait options.
constexpr int kConflict = 2030;
constexpr int kConflictLabel = 2031;
constexpr int kConflictCount = 2032;
constexpr int kBadWait = 2033;
constexpr int kBadWaitLabel = 2034;
constexpr int kBadWaitCount = 2035;
} // namespace VKWizAdvIds
