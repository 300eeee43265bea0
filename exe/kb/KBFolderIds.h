#pragma once
// The knowledge base's component, folder types and context menus.
namespace KBFolderIds
{
constexpr int kComponentType = 19;
constexpr const char* kComponentCode = "KB";
constexpr int kRootType = 86;
constexpr int kViewType = 87;
constexpr int kUsersType = 88;
constexpr int kDocumentType = 89;
constexpr int kUserType = 90;
constexpr unsigned int kUserMenu = 5293;
constexpr unsigned int kUsersMenu = 5294;
constexpr unsigned int kRootMenu = 5295;
constexpr unsigned int kViewMenu = 5296;
constexpr unsigned int kDocumentMenu = 5297;
constexpr unsigned int kLinkMenu = 5298;
constexpr int kFirstBlock = 100;
// The views' commands.
constexpr unsigned int kNewDocument = 37441;
constexpr unsigned int kCopy = 37440;
constexpr unsigned int kMove = 37469;
constexpr unsigned int kDocumentsTable = 37450;
constexpr unsigned int kUsersTable = 37452;
constexpr unsigned int kFoldersTable = 37453;
constexpr unsigned int kNewFolder = 37479;
constexpr unsigned int kEditFolder = 37482;
constexpr unsigned int kNotImplementedFirst = 37459;
constexpr unsigned int kNotImplementedLast = 37460;
constexpr unsigned int kWipeKnowledgeBase = 37464;
constexpr unsigned int kWipeFolders = 37468;
constexpr unsigned int kImportFolders = 37466;
constexpr unsigned int kNewUser = 37448;
constexpr unsigned int kNewFromFile = 37462;
} // namespace KBFolderIds
