// SPDX-License-Identifier: GPL-3.0-or-later
// The student's result from the accepted measurements of a task: the line through the origin that
// fits sin α against sin β (sin α = n21 · sin β), whose slope is the measured n21.
//
// With x = sin β and y = sin α as typed, least squares through the origin gives the slope
// k = Σxy / Σx². Its standard uncertainty comes from the scatter of the rows about the line:
// u = √(Σ(y − kx)² / ((n − 1) Σx²)). One row has no scatter; its uncertainty is the readings'
// precision carried through instead: each angle taken as lying anywhere within its tolerance
// (α ± 0,5°, β ± 2,5°), its standard uncertainty is that half-width over √3, and
// u / k = √((cot α · u_α)² + (cot β · u_β)²) at the angles as set and drawn.
#pragma once

#include "experiment/decimal_text.h"
#include "experiment/extended.h"
#include "worksheet/task_judging.h"

#include <QChar>
#include <QList>
#include <QString>
#include <optional>

struct LineFit {
    Extended slope;
    Extended uncertainty;
    // False for a single row, whose uncertainty is the readings' precision.
    bool fromScatter = true;
};

// The fit of the rows' typed sines. Nothing for no rows, for a row whose sines are not read, and
// for two rows whose angles of incidence lie less than `separation` degrees apart (the judging's
// repeat rule: one angle counted twice would weigh twice).
std::optional<LineFit> fitMeasurements(const QList<Measurement>& rows, int separation);

// The result as the student reads it: the slope with two decimals, "±", and the uncertainty
// rounded up to hundredths and at least 0,01, as an uncertainty is never rounded down
// ("1,74 ± 0,03").
QString fitText(const LineFit& fit, QChar decimalSign = kDecimalComma);
