#pragma once

#include <string_view>

namespace GameAdd_Fluid {

// The toy's part of the demo tour, from its load to the press of the home button.
// Two spirals in from the rim, one each way, one move a frame; the shot is taken two frames after
// the second, while the colour still swirls (the dye fades within a second).
inline constexpr std::string_view kTour = R"(
wait 0.5
screenshot 10-GameAdd_Fluid-loading.png
wait 1.2
down 490 470
move 484 512
move 472 551
move 455 587
move 433 619
move 407 645
move 378 666
move 347 681
move 315 689
move 282 692
move 250 687
move 220 677
move 192 661
move 167 641
move 145 616
move 128 588
move 116 558
move 108 526
move 105 494
move 107 462
move 113 432
move 124 404
move 138 378
move 156 357
move 176 339
move 198 326
move 221 317
move 244 313
move 267 314
move 289 319
move 310 328
move 329 341
move 345 356
move 358 375
move 368 395
move 375 416
move 378 438
move 379 460
move 376 480
move 370 499
move 361 517
move 351 532
move 339 544
move 325 553
move 311 560
move 296 563
move 282 563
move 268 561
move 256 556
move 245 549
move 235 540
move 227 529
move 222 518
move 218 506
move 216 495
move 216 483
move 218 473
move 221 463
move 226 455
move 231 448
move 238 443
up 238 443
frames 2
down 60 470
move 67 512
move 80 550
move 98 585
move 121 616
move 148 640
move 177 659
move 208 670
move 241 676
move 272 674
move 303 667
move 331 653
move 356 634
move 377 612
move 394 585
move 407 556
move 414 526
move 417 496
move 415 466
move 409 437
move 398 412
move 384 389
move 368 370
move 349 355
move 328 345
move 307 339
move 286 337
move 266 340
move 247 347
move 230 358
move 215 371
move 204 387
move 195 404
move 189 422
move 186 440
move 187 458
move 190 475
move 195 490
move 203 503
move 212 514
move 222 522
move 233 528
move 244 530
move 254 531
move 264 529
move 273 525
move 281 520
move 286 513
move 291 506
move 293 498
move 294 490
up 294 490
frames 2
screenshot 11-GameAdd_Fluid.png
click BootMgr/ViewMgr/PlayView/SafeArea/ButtonSetting
wait 0.4
screenshot 12-GameAdd_Fluid-settings.png
click BootMgr/ViewMgr/PlayView/SafeArea/ButtonSetting
wait 0.4
)";

}  // namespace GameAdd_Fluid
