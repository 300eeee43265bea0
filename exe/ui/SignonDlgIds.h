#pragma once
// Templates and control ids of the sign-on and expired-password dialogs.

constexpr unsigned int IDD_SIGNON = 965;
constexpr unsigned int IDD_PASSWORD_EXPIRED = 968;

constexpr int IDC_SIGNON_SAVE_PASSWORD = 2990;
constexpr int IDC_SIGNON_SHOW_PASSWORD = 2991;
constexpr int IDC_SIGNON_PASSWORD_LABEL = 3117;
constexpr int IDC_SIGNON_LINE = 3118;
constexpr int IDC_SIGNON_SYSTEM_LABEL = 3823;
constexpr int IDC_SIGNON_OLD_PASSWORD = 4223;
constexpr int IDC_SIGNON_OLD_PASSWORD_LABEL = 4224;
constexpr int IDC_SIGNON_PASSWORD = 4246;
constexpr int IDC_SIGNON_CONFIRM_PASSWORD = 4247;
constexpr int IDC_SIGNON_CONFIRM_PASSWORD_LABEL = 4248;
constexpr int IDC_SIGNON_SYSTEM = 4355;
constexpr int IDC_SIGNON_USER_ID = 4393;
constexpr int IDC_SIGNON_USER_LABEL = 7368;
