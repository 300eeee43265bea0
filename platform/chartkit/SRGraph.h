#pragma once
// The graph: the data of every group, their headers and styles, the components that
// draw it (titles, displays, labels), and the hit regions the last drawing registered.
//
// Values are addressed as (index, group). An index or group outside the data reads as
// a null item; NaN and infinities are stored as null items and counted. Drawing goes to
// any CDC: a window's paint, an image or a printer page.
#include "CObject.h"
#include "CRect.h"
#include "CString.h"
#include "SRGGroupData.h"
#include "SRGScope.h"
#include "SRGTextCache.h"
#include "SRGraphPosition.h"
#include "SRGraphStyle.h"

#include <QtGui/QPolygon>

#include <memory>
#include <vector>

class CDC;
class CWnd;
class SRGraphComponent;

// A line as its display laid it out: hit tests find its points from the group's tree.
struct SRGLineLayout
{
    int group = 0;
    double firstIndex = 0; // the index at the plot's left edge
    // The scope's last index; below firstIndex the line reads as far as its data goes.
    double lastIndex = -1;
    double pixelsPerIndex = 1;
    double left = 0;
    double bottom = 0;
    double minValue = 0;
    double pixelsPerValue = 1;
    CRect plot;
    double X(double index) const { return left + (index - firstIndex) * pixelsPerIndex; }
    double Y(double value) const { return bottom - (value - minValue) * pixelsPerValue; }
};

class SRGraph : public CObject
{
public:
    SRGraph();
    ~SRGraph() override;

    // Data.
    BOOL SetValue(int index, int group, double value, int flags = 0);
    BOOL SetNull(int index, int group);
    double GetValue(int index, int group, bool* isNull = nullptr) const;
    bool IsNull(int index, int group) const;
    BOOL SetHeader(int group, const CString& text, BOOL copy = TRUE);
    CString GetHeader(int group) const;
    int GetGroupCount() const { return static_cast<int>(m_groups.size()); }
    // The largest point count of the groups.
    int GetIndexCount() const;
    int GetPointCount(int group) const;
    // The label text of an item (its annotation).
    CString GetLabelText(int index, int group) const;
    void SetAnnotation(int index, int group, const CString& text);
    // The item's own style, or its group's when it has none (null outside the data).
    SRGraphStyle* GetItemStyle(int index, int group);
    SRGraphStyle* GetOwnItemStyle(int index, int group) const;
    SRGraphStyle* GetGroupStyle(int group);
    // The style for groups [fromGroup, toGroup]; indexes -1, -1 set the group style,
    // others the items' own styles over the range.
    void SetStyle(int fromGroup, int toGroup, int fromIndex, int toIndex, const SRGraphStyle* style, BOOL copy = TRUE);
    // The sum of a group's non-null values over [fromIndex, toIndex] (-1: all).
    double GetGroupSummary(int group, int fromIndex = -1, int toIndex = -1) const;
    // The sum of every non-null value in the scope.
    double GetScopeSum(const SRGScope& scope) const;
    void ResetData();
    void ResetStyles();
    // The group's storage, for the drawing routines; null outside the groups.
    SRGGroupData* GetGroupData(int group);
    void Reserve(int group, size_t count);
    // NaN and infinities that SetValue turned into null items.
    int GetRejectedValueCount() const { return m_nRejected; }
    size_t GetStorageBytes() const;

    // Components, drawn in order; the graph owns them.
    void AddComponent(SRGraphComponent* component);
    // Takes the component out of the list without deleting it.
    BOOL RemoveComponent(SRGraphComponent* component);
    const std::vector<SRGraphComponent*>& GetComponentList() const { return m_components; }
    // Deletes every component of the kind (the second byte of its style word).
    void DeleteComponentsOfKind(int kind);
    void DeleteComponents();
    // The n-th component of the kind, counted from 0.
    SRGraphComponent* GetComponent(int position, int kind) const;
    int GetComponentPosition(const SRGraphComponent* component, int kind) const;

    // Hit regions of the drawing in progress; the last registered wins a hit test.
    void SetHitRegistration(BOOL on) { m_bRegisterHits = on; }
    BOOL GetHitRegistration() const { return m_bRegisterHits; }
    void RegisterPoint(int group, int index, CPoint point, SRGraphComponent* component, int kind = SRG_HIT_LINE_POINT);
    void RegisterRect(int group, int index, const CRect& rect, SRGraphComponent* component, int kind = SRG_HIT_FACE);
    void RegisterPolygon(int group, int index, const POINT* points, int count, SRGraphComponent* component,
                         int kind = SRG_HIT_FACE);
    void RegisterLine(const SRGLineLayout& layout, SRGraphComponent* component);
    void ClearHitRegions();
    size_t GetRegistrationCount() const { return m_regions.size(); }
    // The item under the point; false when none.
    bool HitTest(CPoint point, SRGraphPosition& position);
    // A new position record for the point (the caller deletes it): the hit and the
    // display's index and axis values there.
    SRGraphPosition* GetPosition(CPoint point);

    // Drawing into the window's client area or a rectangle of any paint device.
    void Draw(CDC* dc, CWnd* window);
    void Draw(CDC* dc, const CRect& area);
    const CRect& GetWindowRect() const { return m_rcWindow; }
    CWnd* GetWindow() const { return m_pWindow; }
    // TRUE after a build: the next drawing lays every component out again.
    void SetRedrawNeeded(BOOL needed) { m_bRedrawNeeded = needed; }
    BOOL GetRedrawNeeded() const { return m_bRedrawNeeded; }
    bool IsPrinting() const { return m_bPrinting; }
    void SetPrinting(bool printing) { m_bPrinting = printing; }

    // Values read directly (not from a tree) by line drawing and its hit tests.
    uint64_t& RawReads() { return m_nRawReads; }
    int TreeBuilds() const;
    // The laid-out texts of the graph's labels, kept across paints.
    SRGTextCache& TextCache() { return m_textCache; }

private:
    struct HitRegion
    {
        enum class Shape
        {
            Point,
            Rect,
            Polygon,
            Line
        } shape = Shape::Rect;
        int group = -1;
        int index = -1;
        int kind = SRG_HIT_FACE;
        SRGraphComponent* component = nullptr;
        CRect rect;
        QPolygon polygon;
        SRGLineLayout line;
    };
    bool HitLine(const HitRegion& region, CPoint point, SRGraphPosition& position);
    SRGGroupData* Group(int group) const;
    SRGGroupData& EnsureGroup(int group);

    std::vector<std::unique_ptr<SRGGroupData>> m_groups;
    std::vector<SRGraphComponent*> m_components;
    std::vector<HitRegion> m_regions;
    BOOL m_bRegisterHits = TRUE;
    BOOL m_bRedrawNeeded = TRUE;
    bool m_bPrinting = false;
    CRect m_rcWindow;
    CWnd* m_pWindow = nullptr;
    int m_nRejected = 0;
    uint64_t m_nRawReads = 0;
    SRGTextCache m_textCache;
};
