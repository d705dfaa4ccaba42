# Reads a results file with Python's csv module, as a spreadsheet would, and prints one line per
# row: each cell as "." followed by its UTF-8 bytes in hex, separated by blanks.
import csv
import sys

with open(sys.argv[1], newline="", encoding="cp1252") as f:
    for row in csv.reader(f):
        print(" ".join("." + cell.encode("utf-8").hex() for cell in row))
