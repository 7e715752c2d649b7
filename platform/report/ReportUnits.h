#pragma once

// Report units are pixels at 96 dots per inch; templates are written in millimetres.
namespace ReportUnits {

constexpr double perMm = 96.0 / 25.4;

constexpr double fromMm(double mm) { return mm * perMm; }
constexpr double toMm(double units) { return units / perMm; }

} // namespace ReportUnits
