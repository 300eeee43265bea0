#pragma once
// The requests component's type, folder types, icons, menus and status commands.
namespace RequestsIds
{
constexpr int kComponentType = 18;
constexpr const char* kComponentCode = "RQ";
constexpr int kRootType = 73;
constexpr int kViewType = 74;
constexpr int kUsersType = 75;
constexpr int kRequestType = 76;
constexpr int kUserType = 77;
constexpr int kRootIcon = 5291;
constexpr int kViewIcon = 5292;
constexpr int kUsersIcon = 5294;
constexpr int kRequestIcon = 5309;
constexpr int kUserIcon = 5293;
constexpr unsigned int kRootMenu = 5286;
constexpr unsigned int kViewMenu = 5288;
constexpr unsigned int kRequestMenu = 5290;
constexpr int kFirstBlock = 100;
// A status change's statement names at most this many requests.
constexpr int kMoveBatch = 50;
constexpr unsigned int kNewRequest = 37441;
constexpr unsigned int kNewUser = 37448;
constexpr unsigned int kCopy = 37440;
constexpr unsigned int kRequestsTable = 37450;
constexpr unsigned int kUsersTable = 37452;

// The status of each view number; none for 0, "All Documents".
constexpr const char* kStatuses[] = {"",
                                     "New",
                                     "Need User Feedback",
                                     "Discussion Only",
                                     "In Plan",
                                     "Development",
                                     "Development Backup",
                                     "Crashes",
                                     "Integration Testing",
                                     "Completed",
                                     "Future Release",
                                     "Rejected"};

struct StatusCommand
{
    unsigned int command;
    const char* status;
};
constexpr StatusCommand kStatusCommands[] = {
    {37495, "New"},     {37496, "In Plan"},   {37497, "Development"}, {38310, "Development Backup"},
    {37786, "Crashes"}, {37498, "Integration Testing"}, {37499, "Completed"}, {37500, "Rejected"},
};
} // namespace RequestsIds
