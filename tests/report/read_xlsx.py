#!/usr/bin/python3
"""Reads an .xlsx file with openpyxl, an independent reader, and prints each row of its
first sheet on one line: the cells separated by TAB, each as TYPE:VALUE, where TYPE is
n (number), s (text) or - (empty); number cells carry their number format after '|'."""
import sys

import openpyxl


def cell_text(cell):
    if cell.value is None:
        return "-:"
    if cell.data_type == "n":
        value = cell.value
        if isinstance(value, float) and value.is_integer():
            value = int(value)
        return "n:%s|%s" % (value, cell.number_format)
    return "%s:%s" % (cell.data_type, cell.value)


book = openpyxl.load_workbook(sys.argv[1])
sheet = book.worksheets[0]
print("sheet:" + sheet.title)
for row in sheet.iter_rows():
    print("\t".join(cell_text(c) for c in row))
