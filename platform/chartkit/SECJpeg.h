#pragma once
// A JPEG image; the quality (0 to 100) applies when it is saved.
#include "SECImage.h"

class SECJpeg : public SECImage
{
public:
    BOOL SaveImage(const CString& path) override;
    void SetQuality(int quality) { m_nQuality = quality; }
    int GetQuality() const { return m_nQuality; }

protected:
    const char* Format() const override { return "JPEG"; }

private:
    int m_nQuality = 95;
};
