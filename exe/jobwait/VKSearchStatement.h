#pragma once
// The statement of one job-wait collection search: the catalogue entry's text with its
// time window, kinds of threads and the search type's conditions put in, and the report's
// title. Pure text work; the collection folder runs the result.
#include "CString.h"

struct VKSearchRequest
{
    // 0 job or task name, 1 subsystem, 2 pool, 3 current user, 4 call stack, 5 SQL text,
    // 6 task count, 7 wait object, 8 Java call stack, 9 QRO hash, 10 plan ID.
    int type = 0;
    CString value;
    // The module (type 4) or the wait enum (type 7).
    CString moduleOrEnum;
    // The procedure (types 4 and 8).
    CString procedure;
    CString start;
    CString end;
    bool startsWith = false;
    bool includeTasks = true;
    bool includeSecondaries = false;
    bool caseSensitive = false;
};

class VKSearchStatement
{
public:
    // The entry's statement with every marker of the request put in, and its title.
    static CString Build(const VKSearchRequest& request, CString sql, CString& title);
    // " LIKE '...' ESCAPE '\'" of a text value: "_" matches itself, "%" after it (starts
    // with) or around it, apostrophes doubled.
    static CString LikeOperand(const CString& value, bool startsWith);
    // What the title appends: the match, the kinds of threads, the case rule.
    static CString Description(const VKSearchRequest& request);
    // " IN ('P', 'T', 'S')" as far as the request takes tasks and secondary threads.
    static CString KindsList(bool includeTasks, bool includeSecondaries);
};
