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
} // namespace KBFolderIds
