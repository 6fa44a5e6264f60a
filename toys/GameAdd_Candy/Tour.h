#pragma once

#include <string_view>

namespace GameAdd_Candy {

// The toy's part of the demo tour, from its load to the press of the home button.
// The box opens; the needle goes twice round the candy near the outline of whichever shape came
// up, and is caught on a third stroke with its scratches on the toffee.
inline constexpr std::string_view kTour = R"(
wait 1.8
down 387 550
frames 32
move 383 565
move 377 580
move 369 593
move 360 606
move 348 617
move 336 626
move 322 634
move 308 640
move 293 644
move 277 646
move 261 646
move 246 644
move 230 640
move 216 634
move 202 626
move 190 616
move 179 605
move 169 593
move 162 579
move 156 564
move 152 549
move 150 534
move 150 518
move 152 502
move 156 487
move 162 473
move 170 459
move 179 447
move 191 436
move 203 426
move 217 418
move 231 412
move 246 408
move 262 406
move 278 406
move 293 408
move 309 413
move 323 419
move 337 427
move 349 436
move 360 447
move 370 460
move 377 473
move 383 488
move 387 503
move 389 519
move 389 535
move 387 550
up 387 550
frames 20
down 396 552
frames 32
move 392 568
move 385 584
move 377 599
move 367 612
move 355 624
move 341 634
move 326 643
move 311 649
move 294 653
move 277 655
move 261 655
move 244 653
move 227 649
move 212 642
move 197 634
move 184 623
move 172 611
move 162 598
move 153 583
move 147 567
move 142 551
move 140 534
move 140 517
move 143 500
move 147 484
move 154 469
move 162 454
move 172 440
move 184 429
move 198 418
move 213 410
move 228 403
move 245 399
move 262 397
move 278 397
move 295 399
move 312 404
move 327 410
move 342 419
move 355 429
move 367 441
move 377 455
move 386 469
move 392 485
move 397 501
move 399 518
move 399 535
move 396 552
up 396 552
frames 20
down 376 526
frames 32
move 376 539
move 373 552
move 369 564
move 364 576
move 358 587
move 350 597
move 341 606
move 331 614
move 320 620
move 308 626
move 296 630
screenshot 81-GameAdd_Candy.png
up 296 630
)";

}  // namespace GameAdd_Candy
