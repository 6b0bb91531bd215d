#pragma once
// The entry the crash saver writes for number n: every byte follows from n, so the checker can
// rebuild it and compare the file byte for byte.
#include "data/Records.h"

TSSP crashRecord(int n);
