#pragma once
// Return codes of the client-access sign-on, shared by the library and the simulated
// host's sign-on service, which answers with them.
constexpr unsigned FKL_UNKNOWN_USERID = 8001;
constexpr unsigned FKL_WRONG_PASSWORD = 8002;
constexpr unsigned FKL_PASSWORD_EXPIRED = 8003;
constexpr unsigned FKL_INVALID_PASSWORD = 8004;
constexpr unsigned FKL_USER_PROFILE_DISABLED = 8011;
constexpr unsigned FKL_INVALID_USERID = 8015;
constexpr unsigned FKL_PW_TOO_LONG = 8257;
constexpr unsigned FKL_PW_TOO_SHORT = 8258;
constexpr unsigned FKL_PW_REPEAT_CHARACTER = 8259;
constexpr unsigned FKL_PW_ADJACENT_DIGITS = 8260;
constexpr unsigned FKL_PW_CONSECUTIVE_CHARS = 8261;
constexpr unsigned FKL_PW_PREVIOUSLY_USED = 8262;
constexpr unsigned FKL_PW_DISALLOWED_CHAR = 8263;
constexpr unsigned FKL_PW_NEED_NUMERIC = 8264;
constexpr unsigned FKL_PW_MATCHES_OLD = 8266;
constexpr unsigned FKL_PW_NOT_ALLOWED = 8267;
constexpr unsigned FKL_PW_CONTAINS_USERID = 8268;
constexpr unsigned FKL_PW_LAST_INVALID_PWD = 8270;
constexpr unsigned FKL_PW_STAR_NONE = 8271;
constexpr unsigned FKL_PW_QPWDVLDPGM = 8272;
constexpr unsigned FKL_PW_CHG_NOT_ALLOWED = 8273;
constexpr unsigned FKL_PW_VALUE_NOT_VALID = 8274;
// The host does not offer the service that a verify asked for.
constexpr unsigned FKL_SERVICE_NOT_AVAILABLE = 8405;
// Communication: the host name is not known, the host refused or dropped the link.
constexpr unsigned FKL_HOST_NOT_FOUND = 11001;
constexpr unsigned FKL_CONNECTION_REFUSED = 10061;
constexpr unsigned FKL_COMMUNICATIONS_ERROR = 8053;

// Longest user profile name and password the host takes.
constexpr unsigned kFklMaxUserLength = 10;
constexpr unsigned kFklMaxPasswordLength = 128;
