#pragma once
// The parameter texts of the host's collection-split routine QZKMVKSPT1: one call for a
// range of intervals, or one per part of equal numbers of intervals.
#include "CString.h"

#include <vector>

class CVantrelQueryDefinition;
struct CSplitCollectionChoice;

constexpr const char* kSplitRoutine = "QZKMVKSPT1";
constexpr const char* kSplitSucceeded = "Split of collection successful";

std::vector<CString> BuildSplitParameters(const CString& library, const CString& member, const CString& release,
                                          const CSplitCollectionChoice& choice);

// The split's empty texts taken from the report definition: its system, library, member
// and report release.
void FillSplitDefaults(const CVantrelQueryDefinition& definition, CString& system, CString& library, CString& member,
                       CString& release);
