#!/bin/sh
# Drives the game into each of its screens, in both skins, and writes build/shots/SCREEN-skinN.png; then the screens
# with text in the other languages, the main screens on other shapes, the screens the editions change, and contact
# sheets of them all (build/shots/sheet-*.png).
# Usage: [SHOTS=quick] [JOBS=N] scripts/shots.sh [DRIVER [FOLDER]]. The screens are driven side by side, one driver
# per core unless JOBS says otherwise.
set -eu
cd "$(dirname "$0")/.."
drive=${1:-build/bin/lumidor-drive}
shots=${2:-build/shots}

# One screen in one skin: NAME OPTIONS STEPS SKIN. Run by the loop at the end, through xargs.
if [ "${3:-}" = "--screen" ]; then
    name=$4 options=$5 steps=$6 skin=$7
    [ "$options" = "-" ] && options=
    file="$shots/$name-skin$skin.png"
    # Every screen is held to the look check, after its shot so that a failure can be seen. LUMIDOR_DRIVE_OPTIONS
    # adds options to every screen's, such as a language. The options are split into words on purpose.
    # shellcheck disable=SC2086
    if ! said=$(printf '%s\nshot %s\ncheck\n' "$steps" "$file" | tr ';' '\n' |
        "$drive" $options ${LUMIDOR_DRIVE_OPTIONS:-} --set CurrentSkin=$skin - 2>&1 >/dev/null); then
        echo "$said" >&2
        echo "shots: the screen \"$name\" in skin $skin failed" >&2
        exit 1
    fi
    echo "$file"
    exit 0
fi

# One screen a line: its name, a tab, the driver's options (or "-"), a tab, and the script lines that lead to it,
# separated by ";". Taps are in design points, so the same lines reach the same screen on every shape.
progress=$(printf '%-450s' 1101 | tr ' ' 0)
tall=720x1560
games="home;wait 2"
packages="$games;tap 360 880;wait 2"
stages="$packages;tap 360 960;wait 2"
help="tap 75 1220"
# Today as the daily missions count it, with the player past the level that opens them.
daily="--date 2026-01-05T09:30 --set DailyMissionIndex=5 --set DailyMissionLastTimeStamp=2000000000 --set DailyMissionFirstReward=1 --set UserExpData=30000"
alldone="--set DailyMission1_0=1 --set DailyMission1_1=1 --set DailyMission1_2=1 --set DailyMission1_3=1 --set DailyMission1_4=1 --set DailyMission2_0=1 --set DailyMission2_1=1 --set DailyMission2_2=1 --set DailyMission2_3=1 --set DailyMission2_4=1 --set DailyMission3_0=1 --set DailyMission3_1=1 --set DailyMission3_2=1 --set DailyMission3_3=1 --set DailyMission3_4=1"
# The album through its button on the home screen, and its first photo.
album="home;wait 1;tap 82 139;wait 3"
photo="tap 200 900;wait 1.2"
settings="home;wait 1;tap 221 139;wait 2"
# Edition 2 stands the options, missions and album buttons in a row at the top right.
row="home;wait 2"
# The result roulette waits two minutes after the start and comes with every second clear; the HUD's after three.
twoClears="home;wait 118;stage 0 0 2;solve;wait 3.5;back;wait 1.5;stage 0 0 3;solve;wait 4"
threeClears="home;wait 178;stage 0 0 2;solve;wait 3.5;back;wait 1.5;stage 0 0 2;solve;wait 3.5;back;wait 1.5;stage 0 0 2;solve;wait 3.5;back;wait 1.5"
screens=$(printf '%s\n' \
    "start	-	home" \
    "games	-	$games" \
    "games-tall	--size $tall	$games" \
    "games-event-bonus	--date 2027-03-02T10:00	$games" \
    "games-event-newyear	--date 2027-01-02T10:00 --set UserExpData=30000	$games" \
    "packages-tab2	--set Brisko_0=$progress	$packages;tap 524 1076;wait 2" \
    "stages	--set Brisko_0=$progress	$stages" \
    "stages-tall	--size $tall --set Brisko_0=$progress	$stages" \
    "result-first-clear	-	home;stage 0 0 2;solve;wait 3.5" \
    "result-level-up	--set UserExpData=250	home;stage 0 0 2;solve;wait 4.9" \
    "package-clear	-	home;stage 0 0 50;solve;wait 3.5;tap 360 700;wait 2.5" \
    "roulette-box-offer	--set FirstLoginForADs=1	$twoClears" \
    "roulette-box-prize	--set FirstLoginForADs=1	$twoClears;tap 360 665;wait 3.8" \
    "roulette-wheel-offer	--seed 2 --set FirstLoginForADs=1	$twoClears" \
    "roulette-wheel-turning	--seed 2 --set FirstLoginForADs=1	$twoClears;tap 360 665;wait 0.8;tap 360 264;wait 1" \
    "roulette-wheel-prize	--seed 2 --set FirstLoginForADs=1	$twoClears;tap 360 665;wait 0.8;tap 360 264;wait 10" \
    "roulette-hud	--set FirstLoginForADs=1	$threeClears;stage 0 0 5;wait 2;tap 638 1144;wait 1" \
    "roulette-hud-prize	--seed 12 --set FirstLoginForADs=1	$threeClears;stage 0 0 5;wait 2;tap 638 1144;wait 1;tap 360 264;wait 10" \
    "levelup-reward	--set UserExpData=250	home;stage 0 0 2;solve;wait 8.4" \
    "levelup-reward-video	--set UserExpData=4150 --set GiftCoinLastLevel=9	home;stage 0 0 2;solve;wait 8.4" \
    "tryout	-	$games;drag 360 300 360 350 360 400 360 450 360 500 360 550 360 600 360 650 360 700;wait 2;tap 360 340;wait 1" \
    "gift-get	-	home;open gift-get;wait 1.4" \
    "no-network	--offline	wait 3" \
    "ask-exit	-	home;wait 3;back;wait 0.5" \
    "ask-resume	-	home;wait 3;open ask-resume;wait 0.5" \
    "ask-video	-	home;wait 3;open ask-video;wait 0.5" \
    "ask-timeout	-	home;wait 3;open ask-timeout;wait 0.5" \
    "ask-timeout-ok	-	home;wait 3;open ask-timeout;wait 0.5;tap 510 415;wait 0.5" \
    "ask-free-coins	-	home;wait 3;open ask-free-coins;wait 1" \
    "ask-review	-	home;wait 3;open ask-review;wait 3.5" \
    "ask-review-stars	-	home;wait 3;open ask-review;wait 0.5;tap 560 670;wait 0.2" \
    "ask-review-reasons	-	home;wait 3;open ask-review;wait 0.5;tap 360 670;wait 0.5" \
    "ask-review-ok	-	home;wait 3;open ask-review-ok;wait 0.5" \
    "ask-single	-	home;wait 3;open ask-single 5;wait 0.5" \
    "ask-event	--date 2027-01-02T10:00	home;wait 3;open ask-event;wait 0.5" \
    "week-first	-	wait 3" \
    "week-mid	--set WeekRewardNumber=3	wait 3" \
    "week-last	--set WeekRewardNumber=6	wait 3" \
    "white-not-filled	-	home;wait 3;open white 1;wait 1.5" \
    "white-continue	-	home;wait 3;open white 2;wait 1.5" \
    "white-stage-gift	--set StageClearCount=7	home;wait 3;open white 3;wait 1.5" \
    "white-unlock	-	home;wait 3;open white 4;wait 1.5" \
    "white-unlock-playing	-	home;wait 3;open white 5;wait 1.5" \
    "hud-stage	-	home;stage 0 0 5;wait 2" \
    "hud-stage-tall	--size $tall	home;stage 0 0 5;wait 2" \
    "hud-stage-bulbs	-	home;stage 3 0 10;wait 2" \
    "hud-stage-list	-	home;stage 0 0 5;wait 1;back;wait 2" \
    "hud-package-list	-	home;stage 0 0 5;wait 1;back;wait 1;back;wait 2" \
    "howto-pairs	-	home;stage 0 0 5;wait 1;$help;wait 1" \
    "howto-pairs-page2	-	home;stage 0 0 5;wait 1;$help;wait 1;drag 560 672 160 672;wait 1" \
    "howto-bulbs	-	home;stage 3 0 10;wait 1;$help;wait 1" \
    "howto-honeycell	-	home;stage 1 0 5;wait 1;$help;wait 1" \
    "howto-oneline	-	home;stage 2 0 5;wait 1;$help;wait 1" \
    "howto-slide	-	home;stage 4 0 5;wait 1;$help;wait 1" \
    "howto-square	-	home;stage 5 0 5;wait 1;$help;wait 1" \
    "howto-fill	-	home;stage 6 0 5;wait 1;$help;wait 1" \
    "howto-pipe	-	home;stage 7 0 5;wait 1;$help;wait 1" \
    "howto-unblock	-	home;stage 8 0 5;wait 1;$help;wait 1" \
    "howto-maze	-	home;stage 9 0 5;wait 1;$help;wait 1" \
    "howto-hue	-	home;stage 10 0 5;wait 1;$help;wait 1" \
    "howto-uncross	-	home;stage 11 0 5;wait 1;$help;wait 1" \
    "howto-splat	-	home;stage 12 0 5;wait 1;$help;wait 1" \
    "howto-tangram	-	home;stage 13 0 5;wait 1;$help;wait 1" \
    "howto-album	--set UserExpData=30000	$album;$help;wait 1" \
    "dezadiri-start	-	home;stage 3 0 1;wait 1.5" \
    "dezadiri-small	-	home;stage 3 0 3;wait 1" \
    "dezadiri-largest	-	home;stage 3 8 50;wait 1.5" \
    "dezadiri-mid	-	home;stage 3 8 50;wait 1;drag 360 840 360 916;drag 209 840 360 840;drag 209 840 360 840;drag 360 840 435 840;drag 57 991 209 991;drag 57 991 209 991;wait 1" \
    "dezadiri-cleared	-	home;stage 3 0 7;solve;wait 1" \
    "oneline-start	-	home;stage 2 0 1;wait 1" \
    "oneline-small-play	-	home;stage 2 0 2;wait 1;drag 360 700 576 700 360 916;wait 0.3" \
    "oneline-small-cleared	-	home;stage 2 0 2;solve;wait 2.5" \
    "oneline-hint	-	home;stage 2 0 30;wait 1;tap 640 140;wait 2" \
    "oneline-largest-start	-	home;stage 2 17 50;wait 1" \
    "oneline-largest-play	-	home;stage 2 17 50;wait 1;drag 396 520 468 592 396 592 468 592 396 664 396 736 396 808 324 736 396 736 468 736;wait 0.3" \
    "oneline-largest-cleared	-	home;stage 2 17 50;solve;wait 2.5" \
    "link-5-start	-	home;stage 0 0 1;wait 1" \
    "link-5-play	-	home;stage 0 0 2;drag 88 420 88 556 88 692 224 692 224 828 360 828;drag 88 828 88 964 224 964 360 964;wait 0.5" \
    "link-5-cleared	-	home;stage 0 0 2;solve;wait 2.5" \
    "link-10-start	-	home;stage 0 15 1;wait 0.5" \
    "link-10-play	-	home;stage 0 15 1;drag 54 386 54 454 54 522 122 522 122 590;drag 54 590 54 658 122 658 190 658 190 590 190 522 258 522 258 454 258 386 190 386;drag 54 726 122 726 190 726 258 726 326 726 394 726 462 726 462 658 462 590 394 590 394 522;drag 54 862 54 794 122 794 190 794 258 794 326 794 326 862 326 930 394 930 462 930 530 930 598 930 598 862 598 794;wait 0.5" \
    "link-10-cleared	-	home;stage 0 15 1;solve;wait 2.5" \
    "splat-5-start	-	home;stage 12 0 1;wait 1" \
    "splat-5-play	-	home;stage 12 0 1;wait 0.5;drag 360 640 360 790;wait 0.6" \
    "splat-5-cleared	-	home;stage 12 0 1;solve;wait 3" \
    "splat-12-start	-	home;stage 12 16 23;wait 1" \
    "splat-12-play	-	home;stage 12 16 23;wait 0.5;drag 360 640 360 490;wait 0.5;drag 360 640 210 640;wait 0.5;drag 360 640 360 490;wait 0.5;drag 360 640 360 790;wait 0.6" \
    "splat-12-cleared	-	home;stage 12 16 23;solve;wait 3" \
    "fill-tutorial	-	home;stage 6 0 1;wait 1.2" \
    "fill-small-start	-	home;stage 6 0 5;wait 1" \
    "fill-small-play	-	home;stage 6 0 5;wait 0.5;drag 488 572 488 700 488 828 360 828;wait 0.3" \
    "fill-small-cleared	-	home;stage 6 0 5;solve;wait 0.6" \
    "fill-largest-start	-	home;stage 6 16 25;wait 1" \
    "fill-largest-play	-	home;stage 6 16 25;wait 0.5;tap 640 140;wait 0.5;drag 360 451 360 551 459 551;wait 0.3" \
    "fill-largest-cleared	-	home;stage 6 16 25;solve;wait 2.5" \
    "maze-tutorial	-	home;stage 9 0 1;wait 1.5" \
    "maze-small	-	home;stage 9 1 12;wait 1" \
    "maze-small-mid	-	home;stage 9 1 12;drag 360 700 160 700;wait 0.6;drag 360 700 160 700;wait 0.6;drag 360 700 360 500;wait 0.6" \
    "maze-small-cleared	-	home;stage 9 1 12;solve;wait 0.2" \
    "maze-largest	-	home;stage 9 17 50;wait 1" \
    "maze-largest-mid	-	home;stage 9 17 50;drag 360 700 360 900;wait 0.8;drag 360 700 560 700;wait 0.8;drag 360 700 360 500;wait 0.8" \
    "maze-largest-cleared	-	home;stage 9 17 50;solve;wait 0.2" \
    "hue-tutorial	-	home;stage 10 0 1;wait 9" \
    "hue-small-shuffle	-	home;stage 10 0 2;wait 3.4" \
    "hue-small-mid	-	home;stage 10 0 2;wait 9;drag 360 598 360 802;drag 134 598 586 802;wait 0.1" \
    "hue-small-cleared	-	home;stage 10 0 2;solve;wait 2.5" \
    "hue-largest	-	home;stage 10 17 50;wait 9" \
    "hue-largest-mid	-	home;stage 10 17 50;wait 9;drag 326 700 394 763;drag 190 512 258 386;wait 0.1" \
    "hue-largest-cleared	-	home;stage 10 17 50;solve;wait 2.5" \
    "pipe-tutorial	-	home;stage 7 0 1;wait 1" \
    "pipe-small-start	-	home;stage 7 0 12;wait 1" \
    "pipe-small-mid	-	home;stage 7 0 12;wait 0.5;tap 360 700;wait 0.3;tap 250 600;wait 0.3;tap 470 800;wait 0.5" \
    "pipe-small-cleared	-	home;stage 7 0 12;solve;wait 0.5" \
    "pipe-largest-start	-	home;stage 7 17 50;wait 1" \
    "pipe-largest-mid	-	home;stage 7 17 50;wait 0.5;tap 360 700;wait 0.3;tap 290 630;wait 0.3;tap 430 770;wait 0.3;tap 220 840;wait 0.5" \
    "pipe-largest-cleared	-	home;stage 7 17 50;solve;wait 0.5" \
    "slide-tutorial	-	home;stage 4 0 1;wait 1" \
    "slide-small-start	-	home;stage 4 0 10;wait 1" \
    "slide-small-play	-	home;stage 4 0 10;wait 0.5;drag 149 700 254 700 360 700;wait 0.3" \
    "slide-small-cleared	-	home;stage 4 0 10;solve;wait 0.8" \
    "slide-largest-start	-	home;stage 4 17 50;wait 1" \
    "slide-largest-play	-	home;stage 4 17 50;wait 0.5;drag 624 437 624 490 624 542;wait 0.3" \
    "slide-largest-cleared	-	home;stage 4 17 50;solve;wait 3" \
    "unblock-tutorial	-	home;stage 8 0 1;wait 1.2" \
    "unblock-small-start	-	home;stage 8 0 10;wait 1" \
    "unblock-small-play	-	home;stage 8 0 10;wait 0.5;drag 590 699 590 757 590 814;wait 0.3" \
    "unblock-small-cleared	-	home;stage 8 0 10;solve;wait 0.8" \
    "unblock-largest-start	-	home;stage 8 17 50;wait 1" \
    "unblock-largest-play	-	home;stage 8 17 50;wait 0.5;drag 113 863 113 822 113 781;wait 0.3" \
    "unblock-largest-cleared	-	home;stage 8 17 50;solve;wait 3" \
    "uncross-tutorial	-	home;stage 11 0 1;wait 1.5" \
    "uncross-small-play	-	home;stage 11 0 2;wait 1.2;drag 93 443 200 470 300 500;wait 0.3" \
    "uncross-small-cleared	-	home;stage 11 0 2;solve;wait 1" \
    "uncross-largest-start	-	home;stage 11 17 50;wait 1.5" \
    "uncross-largest-play	-	home;stage 11 17 50;wait 1.2;drag 648 630 550 760 450 880;wait 0.3" \
    "uncross-largest-cleared	-	home;stage 11 17 50;solve;wait 1" \
    "honeycell-tutorial	-	home;stage 1 0 1;wait 1.2" \
    "honeycell-small-start	-	home;stage 1 0 3;wait 1" \
    "honeycell-small-mid	-	home;stage 1 0 3;wait 1;drag 320 372 320 372 320 372 320 372 391 781;wait 0.5" \
    "honeycell-small-cleared	-	home;stage 1 0 3;solve;wait 1.8" \
    "honeycell-largest-start	-	home;stage 1 17 50;wait 1" \
    "honeycell-largest-mid	-	home;stage 1 17 50;wait 1;drag 137 465 137 465 137 465 137 465 324 658;drag 299 465 299 465 299 465 299 465 396 823;drag 623 418 623 418 623 418 623 418 500 600 448 493 448 560;wait 0.1" \
    "honeycell-largest-cleared	-	home;stage 1 17 50;solve;wait 1.8" \
    "square-tutorial	-	home;stage 5 0 1;wait 1.2" \
    "square-small-start	-	home;stage 5 0 3;wait 1" \
    "square-small-mid	-	home;stage 5 0 3;wait 1;drag 239 418 239 418 239 418 239 418 423 640;wait 0.5" \
    "square-small-cleared	-	home;stage 5 0 3;solve;wait 1.8" \
    "square-largest-start	-	home;stage 5 17 50;wait 1" \
    "square-largest-mid	-	home;stage 5 17 50;wait 1;drag 117 429 117 429 117 429 117 429 379 772;drag 231 429 231 429 231 429 231 429 364 640;drag 317 429 317 429 317 429 317 429 450 700 511 838 420 800;wait 0.1" \
    "square-largest-cleared	-	home;stage 5 17 50;solve;wait 1.8" \
    "tangram-tutorial	-	home;stage 13 0 1;wait 1.2" \
    "tangram-small-play	-	home;stage 13 0 1;wait 0.5;drag 124 370 189 545;wait 1.2" \
    "tangram-small-cleared	-	home;stage 13 0 2;solve;wait 0.7" \
    "tangram-largest-start	-	home;stage 13 17 50;wait 0.5" \
    "tangram-largest-play	-	home;stage 13 17 50;wait 0.5;drag 107 403 117 546;drag 151 392 198 708;drag 206 403 320 870;drag 272 403 562 870;wait 0.3" \
    "tangram-largest-cleared	-	home;stage 13 17 50;solve;wait 0.7" \
    "blue-mission-reward	-	home;open blue 1;wait 3" \
    "blue-daily-reward	-	home;open blue 2;wait 3" \
    "blue-free-coins	-	home;open blue 3;wait 1" \
    "blue-package	-	$packages;tap 290 834;wait 1" \
    "blue-second-tab	-	$packages;tap 526 1076;wait 1" \
    "blue-daily-locked	-	$games;tap 180 1115;wait 1" \
    "blue-game-for-coins	-	home;open blue 9;wait 1" \
    "blue-stage-reward	--set StageClearCount=10	home;stage 0 0 5;wait 2;tap 161 1145;wait 3" \
    "blue-photo-locked	-	home;open blue 11;wait 1" \
    "blue-album-opened	-	home;open blue 12;wait 2" \
    "blue-skins-offer	--set UserExpData=6300	home;stage 0 0 2;solve;wait 4;tap 360 120;wait 1.5" \
    "blue-skins-later	--set UserExpData=6300	home;stage 0 0 2;solve;wait 4;tap 360 120;wait 1.5;tap 216 218;wait 1" \
    "blue-album-locked	-	$games;tap 80 140;wait 1" \
    "theme-chooser	-	home;open themes;wait 1" \
    "skin-chooser	-	home;open skins;wait 1" \
    "more-games	-	$games;tap 630 152;wait 1" \
    "missions	-	$games;tap 360 139;wait 2" \
    "missions-claimable	--set UserExpData=30000	$games;tap 360 139;wait 2" \
    "missions-get-all	--set UserExpData=30000	$games;tap 360 139;wait 2;tap 540 1096;wait 2.5" \
    "missions-tab-bar	-	home;open mission-tabs;wait 2" \
    "missions-coin-burst	-	home;open mission-coins;wait 2.6;open mission-coins;wait 0.7" \
    "daily	--set UserExpData=30000	$games;tap 360 1080;wait 2.5" \
    "daily-reward-due	$daily --set DailyMissionClearStep=1 --set DailyMission1_0=1 --set DailyMission1_1=1 --set DailyMission1_2=1	$games;tap 360 1080;wait 2.5" \
    "daily-all-clear	$daily --set DailyMissionClearStep=3 --set m_isDailyMissionCompleteReward=1 $alldone	$games;tap 360 1080;wait 3" \
    "shop	-	$games;tap 499 139;wait 2" \
    "shop-from-a-hint	--set UserCoinData=40 --set Coins10Times=1 --set IsNotFirstUser=1	home;stage 2 10 30;wait 1;tap 640 140;wait 3;tap 640 140;wait 2" \
    "shop-short-of-coins	--set UserCoinData=40 --set Coins10Times=1 --set IsNotFirstUser=1	home;stage 2 10 30;wait 1;tap 640 140;wait 3;tap 640 140;wait 2;tap 360 130;wait 1.5" \
    "album-list	--set UserExpData=6000 --set Album_2=4 --set Album_3=2	$album" \
    "album-first-step	--set UserExpData=6000 --set UserCoinData=500	$album;$photo" \
    "album-half-way	--set UserExpData=6000 --set Album_1=2	$album;$photo" \
    "album-finished	--set UserExpData=6000 --set Album_1=4	$album;$photo;wait 1" \
    "options	-	$settings" \
    "options-switches-off	-	$settings;tap 360 965;tap 360 835;wait 0.5" \
    "options-edition2	--edition 2	$row;tap 627 1146;wait 2" \
    "missions-edition2	--edition 2	$row;tap 532 1146;wait 2" \
    "album-list-edition2	--edition 2 --set UserExpData=6000 --set Album_2=4 --set Album_3=2	$row;tap 443 1146;wait 3" \
    "language-list	-	$settings;tap 360 705;wait 1" \
    "language-german	-	$settings;tap 360 705;wait 1;tap 360 1018;wait 1" \
    "account	-	$settings;tap 360 445;wait 2" \
    "account-signed-in	-	$settings;tap 360 445;wait 2;tap 360 775;wait 1" \
    "sign-in-prompt	-	home;open sign-in;wait 1" \
    "terms	-	home;open terms;wait 1" \
    "terms-ticked	-	home;open terms;wait 1;tap 119 762;tap 119 653;wait 0.5")

# The screens with text that are also shot in the seven other languages, the main screens that are also shot on the
# tablet (every screen is shot on the tall phone), and the screens where the editions differ; each set is a list of
# the names above.
languages="ko es ja de pt ru zh"
shapes="1080x2400 1536x2048"
tallPhone=1080x2400
shapeSheet() { # SIZE
    if [ "$1" = "$tallPhone" ]; then echo tall; else echo tablet; fi
}
mainScreens="start games packages-tab2 stages hud-stage result-first-clear options missions album-list shop ask-exit week-first blue-package missions-tab-bar language-list"
edition2="start games games-tall daily shop-short-of-coins ask-exit"
edition3="start games roulette-box-offer roulette-hud roulette-hud-prize"
withText() {
    case $1 in
    *-tutorial) return 0 ;;
    *-edition?) return 1 ;;
    dezadiri-* | oneline-* | link-* | splat-* | fill-* | maze-* | hue-* | pipe-* | slide-* | unblock-* | uncross-* | \
        honeycell-* | square-* | tangram-*) return 1 ;;
    *) return 0 ;;
    esac
}
listed() {
    case " $2 " in *" $1 "*) return 0 ;; *) return 1 ;; esac
}
# Which contact sheet a screen goes on.
areaOf() {
    case $1 in
    *-edition?) echo editions ;;
    start | games* | packages* | stages* | hud-* | tryout | more-games | week-* | no-network) echo home ;;
    result-* | package-clear | roulette-* | levelup-* | gift-get | blue-* | white-*) echo rewards ;;
    ask-* | howto-* | sign-in-prompt | terms* | theme-chooser | skin-chooser | language-* | account*) echo dialogs ;;
    missions* | daily* | shop* | album-* | options*) echo meta ;;
    link-* | dezadiri-*) echo games-link ;;
    oneline-* | fill-* | maze-* | splat-*) echo games-path ;;
    hue-* | pipe-* | slide-* | unblock-* | uncross-*) echo games-rearrange ;;
    *) echo games-fit ;;
    esac
}
# Every run of the screen runner, one a line: the sheet it goes on, the file's name, its options, its steps, its skin.
# SHOTS=quick (the CI test) shoots every screen in both skins, on the design shape and the tall phone, but only a share
# of the other runs, turn about, so that each language, shape and edition is still seen: every 32nd language run and
# every sixth tablet and edition run.
# SHOTS=text (the language checks, with LUMIDOR_DRIVE_OPTIONS="--lang xx") shoots only the screens with text, in
# both skins, and nothing more.
runs=$(echo "$screens" | {
    turns=0
    extra() { # SHARE SHEET NAME OPTIONS SKIN
        turns=$((turns + 1))
        [ "${SHOTS:-all}" != quick ] || [ $((turns % $1)) = 0 ] || return 0
        printf '%s\t%s\t%s\t%s\t%s\n' "$2" "$3" "$4" "$steps" "$5"
    }
    while IFS="	" read -r name options steps; do
        # A field is never empty, since read would run two tabs into one.
        more=$options
        [ "$options" = "-" ] && more=
        area=$(areaOf "$name")
        if [ "${SHOTS:-all}" = text ]; then
            withText "$name" || continue
            for skin in 0 1; do printf '%s\t%s\t%s\t%s\t%s\n' "$area-skin$skin" "$name" "$options" "$steps" "$skin"; done
            continue
        fi
        for skin in 0 1; do printf '%s\t%s\t%s\t%s\t%s\n' "$area-skin$skin" "$name" "$options" "$steps" "$skin"; done
        if withText "$name"; then
            skin=0
            for lang in $languages; do
                extra 32 "$area-$lang" "$name-$lang" "--lang $lang $more" $skin
                skin=$((1 - skin))
            done
        fi
        # Every screen on the tall phone, the main ones on the tablet too.
        for size in $shapes; do
            case "$options" in *--size*) continue ;; esac
            [ "$size" = "$tallPhone" ] || listed "$name" "$mainScreens" || continue
            share=6
            [ "$size" = "$tallPhone" ] && share=1
            for skin in 0 1; do extra $share "shapes-$(shapeSheet "$size")-skin$skin" "$name-$size" "--size $size $more" $skin; done
        done
        for edition in 2 3; do
            if [ $edition = 2 ]; then list=$edition2; else list=$edition3; fi
            listed "$name" "$list" || continue
            for skin in 0 1; do extra 6 "editions-skin$skin" "$name-edition$edition" "--edition $edition $more" $skin; done
        done
    done
})

mkdir -p "$shots"
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
# Each run's name, options, steps and skin, as four arguments of one run of this script.
echo "$runs" | while IFS="	" read -r _ name options steps skin; do
    printf '%s\0%s\0%s\0%s\0' "$name" "$options" "$steps" "$skin"
done | xargs -0 -n 4 -P "$jobs" sh "$(pwd)/scripts/shots.sh" "$drive" "$shots" --screen >/dev/null || {
    echo "shots: some screens failed" >&2
    exit 1
}

# The contact sheets, side by side: one for each area and skin (the shapes and the editions among them), and one for
# each area in each language, each with its pictures in the list's order.
sheet="$(dirname "$drive")/lumidor-sheet"
lists=$(mktemp -d)
trap 'rm -rf "$lists"' EXIT
echo "$runs" | awk -F '\t' -v shots="$shots" -v lists="$lists" '{ print shots "/" $2 "-skin" $5 ".png" > (lists "/" $1) }'
# shellcheck disable=SC2016
(cd "$lists" && printf '%s\0' *) | xargs -0 -P "$jobs" -I {} sh -c 'tr "\n" "\0" <"$1/$2" | xargs -0 "$0" --title "$2" "$3/sheet-$2.png"' \
    "$sheet" "$lists" {} "$shots" || {
    echo "shots: some contact sheets failed" >&2
    exit 1
}
