#pragma once
// Time labels: values are dates as days since 30 December 1899 (the OLE date form),
// counted from calendar fields without any time zone, so a range across a change of
// daylight-saving time neither drops nor doubles an hour; texts are formatted in the C
// locale. The kit's own labels step by a round time unit that fits the axis.
#include "SRGDecimalScale.h"

struct SRGDateFields
{
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
    double fraction = 0; // of the second
};

class SRGDateScale : public SRGDecimalScale
{
public:
    static double DateFromFields(const SRGDateFields& fields);
    static SRGDateFields FieldsFromDate(double date);
    // strftime conventions in the C locale, on the date's own fields.
    static CString FormatDate(double date, const CString& format);

    void SetMinDate(double date) { SetMinValue(date); }
    void SetMaxDate(double date) { SetMaxValue(date); }
    void CreateLabels() override;
    CString FormatValue(double value) const override;
    // The kit's step for a span of days and a number of label places.
    static double DateStep(double span, int places);
};
