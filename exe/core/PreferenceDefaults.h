#pragma once
// The one default of each preference that several windows read. The store keeps the first
// reader's default for the run, so two readers with different defaults would make the
// value depend on which window asked first.

namespace PreferenceDefaults
{
constexpr int kThousands = 1;
// Percent of a list's width that its widest column may take; "MaxWidth" is kept as text.
constexpr int kMaxWidth = 75;
constexpr const char* kMaxWidthText = "75";
constexpr int kCopyVisible = 1;
constexpr int kCopyQuotes = 1;
constexpr int kCopyMultilines = 1;
constexpr int kCopyTree = 1;
constexpr const char* kSchedDays = "5";
constexpr const char* kSchedHours = "0";
constexpr int kJobUseExistingDataViewer = 1;
constexpr int kMaximizeDV = 1;
constexpr int kShowSQLScriptsAtStartup = 1;
// What the host connection string ends with ("SQLODBCConnectOptions").
constexpr const char* kODBCConnectOptions =
    ";Driver={Ferrolink ODBC Driver};BLOCKFETCH=1;BLOCKSIZE=256;COMPRESSION=1;CONCURRENCY=0;CMT=0;DFT=5;DSP=1;DEC=0;"
    "DECFLOATERROROPTION=1;QUERYTIMEOUT=0;DBQ=QZKMGUI;KEEPALIVE=1;LAZYCLOSE=0;LONGDATACOMPAT=1;MAXFIELDLEN=100;"
    "BITDATA=0;HEXPARSEROPT=0;TRANSLATE=0";
// Percent of a sheet's or dialog's height a list control may take.
constexpr const char* kListMaxSize = "97";
// The title formats' template codes (1 … 15): the job tabs' ("JobTitleFormat2") and the
// overview, ranking and selection-over-time graphs', in that order.
constexpr int kJobTitleFormat = 4;
constexpr int kGraphTitleFormats[3] = {1, 4, 1};
} // namespace PreferenceDefaults
