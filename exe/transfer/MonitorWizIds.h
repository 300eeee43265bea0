#pragma once
// Ids of the monitor wizard: its caption, page templates and the controls its pages exchange.

namespace MonitorWizIds
{
constexpr unsigned int kCaption = 5843;
constexpr unsigned int kWelcomeTemplate = 982;
constexpr unsigned int kSystemListTemplate = 976;
constexpr unsigned int kFTPTemplate = 4706;
constexpr unsigned int kBasicOptionsTemplate = 978;
constexpr unsigned int kSchedulingTemplate = 974;
constexpr unsigned int kFinishTemplate = 971;

constexpr int kText = 1770;
// Welcome.
constexpr int kSeveralPartitions = 2911;
constexpr int kCurrentSystemOnly = 2763;
constexpr int kWhereLabel = 3542;
// Partition list.
constexpr int kSystemName = 4355;
constexpr int kSystemLabel = 3823;
constexpr int kSystems = 2348;
constexpr int kAdd = 1480;
constexpr int kSelect = 1300;
constexpr int kRemove = 1137;
constexpr int kLoad = 1125;
constexpr int kSave = 2104;
// Transfer.
constexpr int kFTPDefinition = 7254;
constexpr int kFTPLabel = 1415;
constexpr int kTransferNote = 1416;
constexpr int kTransferCS = 1395;
constexpr int kCSOnly = 1398;
constexpr int kMgtColOnly = 1396;
constexpr int kCreateDBFiles = 1397;
constexpr int kFTPActions = 7255;
// The FTP definition's Actions menu and its commands.
constexpr unsigned int kFTPActionsMenu = 5313;
constexpr unsigned int kDfnView = 37575;
constexpr unsigned int kDfnChange = 37576;
constexpr unsigned int kDfnAdd = 37577;
constexpr unsigned int kDfnDelete = 37578;
// Basic options.
constexpr int kMonitorName = 4204;
constexpr int kLibrary = 4182;
constexpr int kASPLimit = 3989;
constexpr int kDuration = 4082;
constexpr int kMaxSize = 4329;
constexpr int kMaxCollections = 2506;
constexpr int kResubmit = 1594;
constexpr int kMaxResubmits = 4292;
constexpr int kMaxResubmitsLabel = 3744;
constexpr int kMaxResubmitsUnit = 3785;
constexpr int kOverlap = 4293;
constexpr int kRunAnalyses = 1352;
constexpr int kRunActiveSummary = 1353;
constexpr int kCollectVK = 1470;
constexpr int kCollectQX = 2691;
constexpr int kCollectGV = 2690;
constexpr int kVKDefinition = 2694;
constexpr int kQXDefinition = 1199;
constexpr int kGVDefinition = 2696;
constexpr int kDescription = 4075;
constexpr int kDataOption = 1201;
constexpr int kDataOptionLabel = 2953;
constexpr int kKindsLabel = 2693;
// The definitions' Actions buttons, their menus and commands (new, change, reload, view).
constexpr int kVKActions = 2695;
constexpr int kQXActions = 1090;
constexpr int kGVActions = 2697;
constexpr unsigned int kVKActionsMenu = 5022;
constexpr unsigned int kQXActionsMenu = 4945;
constexpr unsigned int kGVActionsMenu = 5023;
constexpr unsigned int kVKDfnNew = 33250;
constexpr unsigned int kVKDfnChange = 33249;
constexpr unsigned int kVKDfnReload = 33271;
constexpr unsigned int kVKDfnView = 33248;
constexpr unsigned int kQXDfnNew = 33256;
constexpr unsigned int kQXDfnChange = 33255;
constexpr unsigned int kQXDfnReload = 33273;
constexpr unsigned int kQXDfnView = 33254;
constexpr unsigned int kGVDfnNew = 33253;
constexpr unsigned int kGVDfnChange = 33252;
constexpr unsigned int kGVDfnReload = 33272;
constexpr unsigned int kGVDfnView = 33251;
// Scheduling: the buttons and their texts.
constexpr int kStartButton = 1146;
constexpr int kEndButton = 1147;
constexpr int kHoldButton = 1148;
constexpr int kReleaseButton = 1149;
constexpr int kStartText = 3763;
constexpr int kEndText = 3764;
constexpr int kHoldText = 2232;
constexpr int kReleaseText = 3765;
// Finish.
constexpr int kHeader = 1643;
constexpr int kSummary = 4109;
constexpr int kSubmitOptions = 2800;
} // namespace MonitorWizIds
