#pragma once

// What every range initializer does. A line "group: families" opens a group. Each row gives an attribute's id, type,
// default and allowed values, in the order of application. After a bar stand the only families that have the row, or
// ("not") those that lack it.
inline constexpr const char* kExpectedSettings = R"(
AIChannel: n832x n831x n8315 n834x4Gain n834x2Gain n834x2GainDC n834x2GainACDC n834x4GainACDC n8301 n8302
  187F i32 10100 in {10100}
  1926 string ""
  0695 i32 10322 in {10322, 10354, 10356, 14835, 15895, 15966} | not n8315 n834x4Gain n834x2Gain
  0695 i32 10322 in {10322, 10354, 10356, 14835} | n8315
  0695 i32 10322 in {10322, 10354, 10356, 15895, 15966} | n834x4Gain n834x2Gain
  1097 i32 12529 in {12529} | not n831x n8315
  1097 i32 12529 in {10106, 12529} | n831x n8315
  191E f64 0 in finite
  17DE f64 -10 in finite | not n8302
  17DE f64 -40 in finite | n8302
  17DD f64 10 in finite | not n8302
  17DD f64 40 in finite | n8302
  1816 f64 -10 in {-10} | n832x n8301
  1816 f64 -10 in [-100, 100] | n831x n8315
  1816 f64 -10 in [-10, 10] | n834x4Gain n834x2Gain n834x2GainDC n834x2GainACDC n834x4GainACDC
  1816 f64 -40 in {-40} | n8302
  1815 f64 10 in {10} | n832x n8301
  1815 f64 10 in [-100, 100] | n831x n8315
  1815 f64 10 in [-10, 10] | n834x4Gain n834x2Gain n834x2GainDC n834x2GainACDC n834x4GainACDC
  1815 f64 40 in {40} | n8302
  22C5 f64 -10 in {-10} | not n831x n8315 n8302
  22C5 f64 -42.4 in {-42.4} | n831x n8315
  22C5 f64 -40 in {-40} | n8302
  22C6 f64 10 in {10} | not n831x n8315 n8302
  22C6 f64 42.4 in {42.4} | n831x n8315
  22C6 f64 40 in {40} | n8302
  1094 i32 10348 in {10344, 10345, 10346, 10347, 10348, 10349}
  1818 f64 0 in {0} | n832x n8301
  1818 f64 0 in {-20, -10, 0, 10, 20, 30} | n831x
  1818 f64 0 in {0, 17, 23, 30} | n8315
  1818 f64 0 in {0, 10, 20, 30} | n834x4Gain n834x4GainACDC
  1818 f64 0 in {0, 20} | n834x2Gain n834x2GainDC n834x2GainACDC
  1818 f64 -20 in {-20} | n8302
  1817 i32 10138 in {10138}
  1764 i32 10109 in {10109}
  1765 f64 24 in {24}
  22DA u32 32 in {32} | n832x n8301 n8302
  22DA u32 32 in [24, 32] | not n832x n8301 n8302
  0050 i32 10209 in {10209}
  1821 i32 10054 in {10054} | not n8301 n8302
  1821 i32 12590 in {12590} | n8301 n8302
  188B i32 10241 in {10241, 10237, 12577} | not n8301 n8302
  188B i32 10241 in {10241} | n8301 n8302
  230C u32 256
  2198 string "_external_channel" in {"_external_channel", "_5Vref_vs_aignd", "_aignd_vs_aignd"} | n832x
  0064 i32 10050 in {10045, 10050} | n832x n831x n8315 n8301 n8302
  0064 i32 10045 in {10045} | n834x4Gain n834x2Gain
  0064 i32 10050 in {10050} | n834x2GainDC
  0064 i32 10045 in {10050, 10045} | n834x2GainACDC n834x4GainACDC
  17F4 i32 10200 in {10200, 10167, 10230} | not n8315 n834x2GainDC
  17F4 i32 10230 in {10167, 10230} | n8315 n834x2GainDC
  17F5 f64 0 in finite
  17FB i32 10050 in {10050}
  17F6 i32 10134 in {10134}
  2294 u32 0 in {0, 1} | not n831x n8315 n8301 n8302
  2294 u32 1 in {0, 1} | n831x n8315
  2294 u32 0 in {0} | n8301 n8302
  2A0D u32 0 in {0, 1} | n8301 n8302
  2A0E u32 0 in {0, 1} | not n832x n831x n8315
  2A0D u32 0 in {0} | n832x
  2A0D u32 0 in {0, 1} | not n832x n8301 n8302
  2FB9 u32 0 in {0, 1} | n834x2Gain n834x2GainDC n834x2GainACDC n834x4GainACDC
  2FB9 u32 0 in {0} | n8301 n8302
  2A0E u32 0 in {0} | n832x
  2A0E u32 0 in {0, 1} | n831x n8315
  29FC u32 0 in {0} | n832x
  29FC u32 0 in {0, 1} | not n832x
  2FB9 u32 0 in {0, 1} | n832x n834x4Gain
  2FB9 u32 0 in {0} | n831x n8315
  22D8 i32 10230 in {10230, 12555, 12556}
  2A21 u32 0 in {0} | n832x
  2A21 u32 0 in {0, 1} | not n832x
  2FBD u32 0 in {0} | n832x n831x n8315 n8301 n8302
  2FBD u32 0 in {0, 1} | n834x4Gain n834x2Gain n834x2GainDC n834x2GainACDC n834x4GainACDC
  2FED f64 0 in finite
  3071 i32 10364 in {10364, 10286}

AOChannel: n831x n8301
  183A u32 0 in {0, 1} | n8301
  187F i32 10102 in {10102}
  1926 string ""
  1186 f64 10 in finite | n831x
  1186 f64 3.5 in finite | n8301
  1187 f64 -10 in finite | n831x
  1187 f64 0 in finite | n8301
  1108 i32 10322 in {10322}
  1184 i32 10348 in {10348}
  188E i32 10106 in {10106, 12529} | n831x
  188E i32 12529 in {12529} | n8301
  182B i32 10109 in {10109}
  182C f64 24 in {24}
  182D f64 -10 in [-10, 10] | n831x
  182D f64 -3.5 in {-3.5} | n8301
  182E f64 10 in [-10, 10] | n831x
  182E f64 3.5 in {3.5} | n8301
  1834 i32 10138 in {10138}
  0118 f64 0 in {0, -20, -40} | n831x
  0118 f64 0 in {0} | n8301
  0134 i32 10054 in {10054} | n831x
  0134 i32 12590 in {12590} | n8301
  183C i32 10242 in {10242}
  2240 i32 12527 in {12526, 12527, 12528} | n831x
  2240 i32 12526 in {12526, 12528} | n8301
  29FC u32 0 in {0, 1}

AITiming: n831x n834x4Gain n834x2Gain n834x2GainDC n8301 n8302 n832x
  1344 f64 204800 in finite | not n8301 n8302 n832x
  1344 f64 102400 in finite | n8301 n8302
  22C8 f64 204800 in {204800} | not n8301 n8302 n832x
  22C8 f64 102400 in {102400} | n8301 n8302
  1445 u32 2 in [2, 16777216]
  0590 strings {""}
  0591 i32 10095 in {10095, 10096}
  2A3C u32 0 | not n832x
  2A3D u32 0 | not n832x
  2A3E u32 0 | not n832x
  2F1F string ""

AOTiming: n831x n8301
  1344 f64 204800 in finite | n831x
  1344 f64 51200 in finite | n8301
  22C8 f64 204800 in {204800} | n831x
  22C8 f64 102400 in {102400} | n8301
  2A3C u32 0
  2A3D u32 0
  2A3E u32 0
  30FC u32 0

GeneralTiming: n831x n834x4Gain n834x2Gain n834x2GainDC n8301 n8302 n832x nQRT5531
  1347 i32 10390 in {10388}
  1300 i32 10178 in {10178, 10123}
  1310 u64 1000 in [2, 16777215] | not n8301
  1344 f64 102400 in [31.25, 102400] | n832x
  1344 f64 25600 in [31.25, 25600] | nQRT5531
  22C8 f64 102400 in {102400} | n832x
  22C8 f64 25600 in {25600} | nQRT5531
  1310 u64 1000 in [2, 4294967295] | n8301
  1852 string "OnboardClock" in {"", "OnboardClock"}
  1308 string "OnboardClock"
  1303 f64 26214400 in [0, 26214443] | n831x n834x4Gain n834x2Gain n834x2GainDC
  1303 f64 0 in [0, 26214443] | n8301 n8302
  1303 f64 13107200 in [0, 13107200] | n832x nQRT5531
  223D string ""
  223E f64 170074 in finite | not n832x nQRT5531
  223E f64 175000 in finite | n832x nQRT5531
  223F f64 170074 in finite | not n832x nQRT5531
  223F f64 175000 in finite | n832x nQRT5531
  2F80 i32 10230 in {15888, 15889, 10230} | n831x n834x4Gain n834x2Gain n834x2GainDC
  2F80 i32 10230 in {10230} | n8301 n8302
  1301 i32 10171 in {10280, 10171}
  18EC i32 10171 in {10280, 10171}
  0584 strings {""}
  0585 i32 10095 in {10095, 10096}
  1663 strings {""}
  1664 i32 10095 in {10095, 10096}
  18F9 strings {""}
  21A1 strings {""} | n832x nQRT5531
  223C strings {""}
  21A1 strings {""} | not n832x nQRT5531
  2314 u64 0
  2315 u64 0
  2552 u32 0
  2553 u32 0
  1316 string "" | not n832x nQRT5531
  1315 f64 10000000 in {10000000} | not n832x nQRT5531
  2F1E string ""
  2F85 string ""
  2F1B string ""

AIDataTransfer: n832x n831x n834x4Gain n834x2Gain n834x2GainDC n8301 n8302
  186C u64 10000
  230A u64 0
  2232 i32 12547 in {12524, 12525, 12547}
  22B0 f64 0.001 in [0, 4294967.295]
  1211 i32 10159 in {10252, 10159}
  22C7 u32 1 in {1}

AODataTransfer: n831x n8301
  186D u64 10000
  230B u64 0
  22B1 i32 12547 in {12524, 12525, 12547}
  22B2 f64 0.001 in [0, 4294967.295]
  1453 i32 10097 in {10097, 10158}

GeneralTrigger: n832x n831x n834x4Gain n834x2Gain n834x2GainDC n8301 n8302
  1393 i32 10230 in {10230, 10103, 10150, 10099}
  1419 i32 10230 in {10230, 10103, 10150, 10099}

StartDigitalEdgeTrigger: n832x n831x n834x4Gain n834x2Gain n834x2GainDC n8301 n8302
  1407 string "UIO0"
  1404 i32 10280 in {10280, 10171}

RefDigitalEdgeTrigger: n832x n831x n834x4Gain n834x2Gain n834x2GainDC n8301 n8302
  1434 string "UIO0"
  1430 i32 10280 in {10280, 10171}

AnalogEdgeTrigger: n832x n831x n834x4Gain n834x2Gain n834x2GainDC n8301 n8302
  1398 string "UIO0"
  1397 i32 10280 in {10280, 10171}
  1396 f64 0 in finite
  1395 f64 0 in [0, inf]
  1400 string "UIO0"
  1401 i32 10163 in {10163, 10208}
  1403 f64 0 in finite
  1402 f64 0 in finite
  1424 string "UIO0"
  1423 i32 10280 in {10280, 10171}
  1422 f64 0 in finite
  1421 f64 0 in [0, inf]
  1426 string "UIO0"
  1427 i32 10163 in {10163, 10208}
  1429 f64 0 in finite
  1428 f64 0 in finite
)";
