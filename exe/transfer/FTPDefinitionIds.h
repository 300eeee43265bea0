#pragma once
// Template and controls of the FTP transfer definition dialog.

constexpr unsigned int IDD_FTP_DEFINITION = 4707;
constexpr unsigned int IDI_FTP_DEFINITION = 4644;
constexpr unsigned int IDC_FTPDFN_NAME = 7256;
constexpr unsigned int IDC_FTPDFN_DESCRIPTION = 7259;
constexpr unsigned int IDC_FTPDFN_REMOTE_SYSTEM = 7261;
constexpr unsigned int IDC_FTPDFN_MATCH = 7262;
constexpr unsigned int IDC_FTPDFN_PORT = 1267;
constexpr unsigned int IDC_FTPDFN_SECURE = 1268;
constexpr unsigned int IDC_FTPDFN_TARGET_RELEASE = 1302;
constexpr unsigned int IDC_FTPDFN_TARGET_LIBRARY = 1303;
constexpr unsigned int IDC_FTPDFN_DELETE_OFFSET = 7274;
constexpr unsigned int IDC_FTPDFN_DELETE_LOCAL = 1304;
constexpr unsigned int IDC_FTPDFN_COMPRESSION = 2411;
constexpr unsigned int IDC_FTPDFN_USER = 7264;
constexpr unsigned int IDC_FTPDFN_PASSWORD = 4391;
constexpr unsigned int IDC_FTPDFN_APPID = 7266;
constexpr unsigned int IDC_FTPDFN_INFO = 1770;
// Pre-transfer commands 8, 9, 10 and post-transfer commands 18, 19, 20.
constexpr unsigned int IDC_FTPDFN_COMMANDS[6] = {7267, 7268, 7269, 7271, 7272, 7273};
