// An offset of the imprinters' Text Controls dialogs, with its limits. It is shown in tenths of an inch,
// whole millimetres or whole pixels. Units are those of `length_unit`.
#pragma once

#include <cstdint>
#include <string>

#include "platform/text.h"

namespace zyv {

class ImprinterOffset {
public:
    enum class Check { Below, Within, Above };

    // A resolution of 0 or less counts as 200.
    static ImprinterOffset Left(int dpi);
    static ImprinterOffset Top(int dpi, float maximumPixels);

    // Takes a stored text, and brings it into the range.
    void Load(CText text, int unit);
    // Takes a typed text only when it lies within the range.
    Check Parse(CText text, int unit);
    void SetToMinimum() { m_value = 0; }
    void SetToMaximum(int unit) { m_value = ShownMaximum(unit); }

    // Inches are never rounded past the maximum.
    std::string Text(int unit) const;
    std::string MinimumText(int unit) const { return TextOf(0, unit); }
    // In pixels this is a little less than what Parse accepts.
    std::string MaximumText(int unit) const { return TextOf(ShownMaximum(unit), unit); }

private:
    ImprinterOffset(int dpi, double maximumPixels) : m_dpi(dpi), m_maximum(maximumPixels) {}

    double PixelsPer(int unit) const;
    double Maximum(int unit) const;
    double ShownMaximum(int unit) const;
    std::string TextOf(double pixels, int unit) const;

    double m_dpi;
    double m_maximum;  // like the value, in pixels
    double m_value = 0;
};

}  // namespace zyv
