#!/usr/bin/python3
"""Reads an .xlsx file with openpyxl, an independent reader, and prints each row of its
first sheet on one line: the cells separated by TAB, each as TYPE:VALUE, where TYPE is
n (number), s (text), f (formula) or - (empty); number and formula cells carry their number
format after '|', a formula cell its stored value after '=>'. With --layout it prints the
sheet's layout instead, one KEY:VALUE per line: the frozen cell, the auto-filter range, the
page orientation, paper size, fit to pages (width x height), the rows repeated on each printed
page and the footer."""
import sys

import openpyxl


def number_text(value):
    if isinstance(value, float) and value.is_integer():
        value = int(value)
    return str(value)


def cell_text(cell, stored):
    if cell.value is None:
        return "-:"
    if cell.data_type == "f":
        return "f:%s=>%s|%s" % (cell.value, number_text(stored.value), cell.number_format)
    if cell.data_type == "n":
        return "n:%s|%s" % (number_text(cell.value), cell.number_format)
    return "%s:%s" % (cell.data_type, cell.value)


path = sys.argv[-1]
book = openpyxl.load_workbook(path)
sheet = book.worksheets[0]
if "--layout" in sys.argv:
    setup = sheet.page_setup
    print("freeze:%s" % sheet.freeze_panes)
    print("filter:%s" % sheet.auto_filter.ref)
    print("orientation:%s" % setup.orientation)
    print("paper:%s" % setup.paperSize)
    print("fitToPage:%s" % sheet.sheet_properties.pageSetUpPr.fitToPage)
    # An absent fitToWidth is its default, 1.
    print("fit:%sx%s" % (setup.fitToWidth or 1, setup.fitToHeight))
    print("repeat:%s" % sheet.print_title_rows)
    print("footer:%s" % sheet.oddFooter.center.text)
    sys.exit(0)
stored = openpyxl.load_workbook(path, data_only=True).worksheets[0]
print("sheet:" + sheet.title)
for row, stored_row in zip(sheet.iter_rows(), stored.iter_rows()):
    print("\t".join(cell_text(c, s) for c, s in zip(row, stored_row)))
