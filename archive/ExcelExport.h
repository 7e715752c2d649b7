#pragma once
#include <QString>

class StringGrid;

// The spreadsheet export: an HTML table with a spreadsheet header, which
// spreadsheet programs open as a worksheet, written on one single line in
// Windows-1252.
namespace ExcelExport {

// "Etichette.xls" in the executable's folder.
QString filePath();

// Writes the grid as it stands, every row, columns 1 to 18 (the first column,
// the card number, is not exported), each cell trimmed. The file is written
// whole beside the target and put in place of it only once complete: false
// when anything fails, and then an earlier export stays as it was.
bool write(const QString &path, const StringGrid &grid);

} // namespace ExcelExport
