#pragma once
// The levels of the programs' logs, each with its five-character tag in the line:
// information, warning, debug, error and fatal, and the information, debug and error
// levels of SQL, program calls and file transfer.
enum LogLevel
{
    LOG_INFO = 0,
    LOG_WARN = 1,
    LOG_DEBUG = 2,
    LOG_ERROR = 3,
    LOG_FATAL = 4,
    LOG_SQLIF = 5,
    LOG_SQLDG = 6,
    LOG_SQLER = 7,
    LOG_RPCIF = 8,
    LOG_RPCDG = 9,
    LOG_RPCER = 10,
    LOG_FTPIF = 11,
    LOG_FTPDG = 12,
    LOG_FTPER = 13
};
