#pragma once

#include <string_view>

namespace Chalk {

// The toy's part of the demo tour, from its load to the press of the home button.
// A white star, a pink wave and a blue loop, then the sponge rubs through the wave, caught mid-rub.
inline constexpr std::string_view kTour = R"(
wait 1.7
swipe 270 785 326 613 0.12
swipe 326 613 180 719 0.12
swipe 180 719 360 719 0.12
swipe 360 719 214 613 0.12
swipe 214 613 270 785 0.12
click ChalkCanvas/Tray/Swatch_2/Color
down 110 470
move 126 485
move 142 495
move 158 498
move 174 493
move 190 481
move 206 466
move 222 452
move 238 443
move 254 443
move 270 450
move 286 464
move 302 479
move 318 491
move 334 498
move 350 496
move 366 486
move 382 472
move 398 457
move 414 446
move 430 442
up 430 442
click ChalkCanvas/Tray/Swatch_3/Color
down 361 348
move 350 362
move 335 374
move 314 383
move 291 389
move 266 390
move 242 387
move 219 381
move 200 371
move 186 358
move 177 343
move 175 328
move 179 312
move 190 298
move 205 286
move 226 277
move 249 271
move 274 270
move 298 273
move 321 279
move 340 289
move 354 302
move 363 317
move 365 332
move 361 348
move 350 362
up 350 362
click ChalkCanvas/Tray/Sponge
down 220 540
move 280 528
move 220 516
move 280 504
move 220 492
move 280 480
move 220 468
move 280 456
move 220 444
move 280 432
move 220 420
move 280 408
move 220 396
move 280 384
screenshot 82-Chalk.png
up 280 384
)";

}  // namespace Chalk
