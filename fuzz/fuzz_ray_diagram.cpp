// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the ray diagram: any texts in the three edits, any angle, either side button or both
// or none, and whatever an earlier redraw left in the experiment state. Only the program's four
// errors may escape, each with its exact message, and every pen the diagram sets must be one a
// canvas can use.
#include "experiment/decimal_text.h"
#include "experiment/experiment_state.h"
#include "experiment/program_errors.h"
#include "experiment/ray_diagram.h"
#include "experiment/slider.h"

#include <QLatin1String>
#include <QString>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>

namespace {

[[noreturn]] void fault(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

void require(bool condition, const char* what) {
    if (!condition)
        fault(what);
}

// Counts what a redraw draws and refuses a pen no canvas could use or a line drawn before the
// redraw has set its colour.
class CheckingCanvas : public DiagramCanvas {
public:
    int clears = 0;
    int pictures = 0;
    int lines = 0;

    void clear() override {
        ++clears;
        m_colorSet = false;
    }
    void setPenColor(Rgb color) override {
        requireCleared();
        for (const int component : {color.r, color.g, color.b})
            require(component >= 0 && component <= 255, "colour component outside 0..255");
        m_colorSet = true;
    }
    void setPenWidth(int width) override {
        requireCleared();
        require(width == 1 || width == 3, "pen width other than 1 or 3");
    }
    void drawPicture(DiagramPicture, int, int) override {
        requireCleared();
        ++pictures;
    }
    void moveTo(int, int) override {
        requireCleared();
        m_moved = true;
    }
    void lineTo(int, int) override {
        requireCleared();
        require(m_moved, "line drawn before the pen was placed");
        require(m_colorSet, "line drawn before the redraw set its colour");
        ++lines;
    }

private:
    void requireCleared() const { require(clears == 1, "drawing on a surface not cleared once"); }

    bool m_colorSet = false;
    bool m_moved = false;
};

// Pieces that make number texts interesting: digits, separators, signs, exponents, values at
// the borders of the branches and of the double and extended ranges, and a few non-numbers.
constexpr const char* kTextPieces[] = {
    "0",     "1",        "2",     "5",     "9",      ",",     "-",      "+",     "E",      "e",
    " ",     "00",       "90",    "89,9",  "0,4",    "0,5",   "41,5",   "42,5",  "1,00",   "1,50",
    "2,50",  "0,99",     "1,005", "1E400", "1E-400", "1E308", "1E-320", "1E500", "1E4933", "1E-324",
    "999,5", "4,9E-324", "2E03",  ".",     "\t",     "abc",   "1,2,3"};

QString fuzzedText(FuzzedDataProvider& input) {
    QString text;
    const int pieces = input.ConsumeIntegralInRange(0, 8);
    for (int i = 0; i < pieces; ++i) {
        if (input.ConsumeBool())
            text += QLatin1String(input.PickValueInArray(kTextPieces));
        else
            text += QChar(input.ConsumeIntegral<char16_t>());
    }
    return text;
}

double anyDouble(FuzzedDataProvider& input) {
    return std::bit_cast<double>(input.ConsumeIntegral<std::uint64_t>());
}

bool parses(const QString& text) {
    try {
        ParseDecimal(text);
        return true;
    } catch (const ConversionError&) {
        return false;
    }
}

QString conversionMessage(const QString& text) {
    return QLatin1Char('\'') + text + QLatin1String("' is not a valid floating point value");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);

    // The point of incidence and the lamp's radius are fixed; everything else may hold what an
    // earlier redraw or drag left.
    ExperimentState state;
    state.n1 = anyDouble(input);
    state.n2 = anyDouble(input);
    state.n21 = anyDouble(input);
    state.xl = input.ConsumeIntegral<std::int32_t>();
    state.yl = input.ConsumeIntegral<std::int32_t>();
    state.xl_img = input.ConsumeIntegral<std::int32_t>();
    state.yl_img = input.ConsumeIntegral<std::int32_t>();
    state.drag_polz = input.ConsumeBool();
    state.drag_n1 = input.ConsumeBool();
    state.drag_n2 = input.ConsumeBool();
    state.x_polz = input.ConsumeIntegral<std::int32_t>();
    state.x_n1 = input.ConsumeIntegral<std::int32_t>();
    state.x_n2 = input.ConsumeIntegral<std::int32_t>();

    DiagramControls controls;
    controls.leftSelected = input.ConsumeBool();
    controls.rightSelected = input.ConsumeBool();

    // alfa comes from the angle thumb, or is any finite value; the angle text is the thumb's or
    // typed.
    const QString thumbText =
        angleText(input.ConsumeIntegralInRange(kAngleSlider.minLeft, kAngleSlider.maxLeft));
    state.alfa = alfaFromAngleText(thumbText);
    if (input.ConsumeBool()) {
        const double typedAlfa = anyDouble(input);
        if (std::isfinite(typedAlfa))
            state.alfa = typedAlfa;
    }
    controls.angleText = input.ConsumeBool() ? thumbText : fuzzedText(input);
    for (QString* indexEdit : {&controls.n1Text, &controls.n2Text}) {
        *indexEdit = input.ConsumeBool() ? indexText(input.ConsumeIntegralInRange(
                                               kIndexSlider.minLeft, kIndexSlider.maxLeft))
                                         : fuzzedText(input);
    }

    // The edits are read in this order; the first that is no number is the one a conversion
    // error must quote. Nothing before the first reading can fail.
    const QString* unreadable = nullptr;
    for (const QString* edit : {&controls.n1Text, &controls.n2Text, &controls.angleText}) {
        if (!unreadable && !parses(*edit))
            unreadable = edit;
    }

    CheckingCanvas canvas;
    bool conversionRaised = false;
    try {
        drawRayDiagram(canvas, state, controls);
        require(!unreadable, "redraw finished with an edit that is no number");
        require(std::isfinite(state.n1) && std::isfinite(state.n2) && std::isfinite(state.n21),
                "redraw left an index that is no finite number");
        require(canvas.lines <= 7 && canvas.pictures <= 4, "more drawn than one diagram holds");
    } catch (const ConversionError& error) {
        conversionRaised = true;
        require(unreadable && error.message() == conversionMessage(*unreadable),
                "conversion error that does not quote the first unreadable edit");
    } catch (const ZeroDivideError& error) {
        require(error.message() == QLatin1String("Floating point division by zero"),
                "wrong message of the division by zero");
    } catch (const InvalidOperationError& error) {
        require(error.message() == QLatin1String("Invalid floating point operation"),
                "wrong message of the invalid operation");
    } catch (const OverflowError& error) {
        require(error.message() == QLatin1String("Floating point overflow"),
                "wrong message of the overflow");
    }
    if (unreadable == &controls.n1Text)
        require(conversionRaised && canvas.lines == 0, "Ed_n1 is no number, yet read past");

    // The surface is cleared and the disk and the lamp are drawn before anything can fail.
    require(canvas.clears == 1 && canvas.pictures >= 2, "disk or lamp missing");
    require(state.xl_img == state.xl - 13 && state.yl_img == state.yl - 14,
            "lamp picture not placed at the lamp");
    require(std::abs(state.xl - state.x0) <= state.R && std::abs(state.yl - state.y0) <= state.R,
            "lamp off its circle");
    return 0;
}
