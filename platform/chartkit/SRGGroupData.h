#pragma once
// One group (series) of a graph: its values in one contiguous array with a null bit per
// item, sparse item styles and annotations, the header, the group style and the
// min/max tree that line drawing reads, rebuilt on first use after a change.
#include "CString.h"
#include "SRGLineTree.h"
#include "SRGraphStyle.h"

#include <atomic>
#include <map>
#include <memory>
#include <vector>

class SRGGroupData
{
public:
    SRGGroupData() = default;
    ~SRGGroupData();
    SRGGroupData(const SRGGroupData&) = delete;
    SRGGroupData& operator=(const SRGGroupData&) = delete;

    size_t Count() const { return m_values.size(); }
    void SetValue(size_t index, double value);
    void SetNull(size_t index);
    bool IsNull(size_t index) const { return index >= m_values.size() || ((m_nulls[index >> 6] >> (index & 63)) & 1u); }
    double Value(size_t index) const { return index < m_values.size() ? m_values[index] : 0.0; }
    size_t NullCount() const { return m_nNulls; }
    const double* Values() const { return m_values.data(); }
    // The null bits, or null when the group has no null item.
    const uint64_t* Nulls() const { return m_nNulls ? m_nulls.data() : nullptr; }
    // Whether an item in [first, last] is null; false for an empty range.
    bool AnyNull(size_t first, size_t last) const;
    // The first and last non-null index in [first, last]; false when there is none.
    bool FirstNonNull(size_t first, size_t last, size_t& out) const;
    bool LastNonNull(size_t first, size_t last, size_t& out) const;
    void Reserve(size_t count);

    // The tree, built now when the values changed since it was last built.
    const SRGLineTree& Tree();
    bool TreeValid() const { return m_bTreeValid; }
    // A number that names the current values: unique among all groups of the process,
    // new after every change.
    uint64_t Generation();
    int TreeBuilds() const { return m_nTreeBuilds; }

    SRGraphStyle* ItemStyle(size_t index) const;
    SRGraphStyle* EnsureItemStyle(size_t index);
    SRGraphStyle& GroupStyle() { return m_style; }
    const SRGraphStyle& GroupStyle() const { return m_style; }
    CString Annotation(size_t index) const;
    void SetAnnotation(size_t index, const CString& text);
    const CString& Header() const { return m_strHeader; }
    void SetHeader(const CString& header) { m_strHeader = header; }
    void ClearStyles();

    size_t StorageBytes() const;

    // A layout on other threads reads the values and the tree: a change of them, and the
    // group's end, wait until every such reader has let go.
    void AddReader() { m_nReaders.fetch_add(1, std::memory_order_relaxed); }
    void ReleaseReader() { m_nReaders.fetch_sub(1, std::memory_order_release); }
    int Readers() const { return m_nReaders.load(std::memory_order_acquire); }

private:
    void Grow(size_t count);
    void WaitForReaders() const;

    std::vector<double> m_values;
    std::vector<uint64_t> m_nulls;
    size_t m_nNulls = 0;
    SRGLineTree m_tree;
    bool m_bTreeValid = false;
    uint64_t m_nGeneration = 0;
    int m_nTreeBuilds = 0;
    std::map<size_t, std::unique_ptr<SRGraphStyle>> m_itemStyles;
    std::map<size_t, CString> m_annotations;
    SRGraphStyle m_style;
    CString m_strHeader;
    std::atomic<int> m_nReaders{0};
};
