<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Language</name>
    <message>
        <source>%1 must be one of %2, not &apos;%3&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--language needs a value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UTalvik</name>
    <message>
        <source>GOボタンを押して下さい</source>
        <translation>GOボタンを押して下さい</translation>
    </message>
    <message>
        <source>キーＮ --&gt; 小さくなる;  キーＭ --&gt; 大きくなる      </source>
        <translation>キーＮ --&gt; 小さくなる;  キーＭ --&gt; 大きくなる      </translation>
    </message>
    <message>
        <source>左円の直径 = </source>
        <translation>左円の直径 = </translation>
    </message>
    <message>
        <source> ピクセル</source>
        <translation> ピクセル</translation>
    </message>
    <message>
        <source>     右円の直径 = </source>
        <translation>     右円の直径 = </translation>
    </message>
    <message>
        <source>セッション終了     記録した試行数 = </source>
        <translation>セッション終了     記録した試行数 = </translation>
    </message>
    <message>
        <source>     Exitボタンを押して下さい</source>
        <translation>     Exitボタンを押して下さい</translation>
    </message>
</context>
<context>
    <name>WindowDefinition</name>
    <message>
        <source>Form1</source>
        <translation>Form1</translation>
    </message>
    <message>
        <source>MsgLabel</source>
        <translation>MsgLabel</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>GO</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
</context>
<context>
    <name>ptalvik</name>
    <message>
        <source> (see --help)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 given more than once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk took only part of it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a PTalvik record file of these columns: its first line is not the header %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open %1 for appending: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file has been removed or replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is no longer writable (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trial %1 could not be recorded in %2: %3. Its row, to add by hand:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trial %1 could not be recorded in %2: %3. Its row has been written to standard error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows recorded in %1: %2 of %3
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 takes no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 must be 1 to 64 letters, digits, &apos;-&apos;, &apos;_&apos; or &apos;.&apos;, beginning with a letter or digit, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 must be a whole number of 1 or more, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--participant needs --record FILE.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--record needs --participant ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 needs --record FILE.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--record needs a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--practice %1 must be below --trials %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--start must be &apos;random&apos;, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--seed must be a whole number from 0 to 4294967295, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: mean %2 px, SD n/a
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: mean %2 px, SD %3 px
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trials: %1 (practice trials not counted: %2)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illusion: %1 % ((right - mean left) / right x 100)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the key instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the result line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the end of a session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no installed font shows the characters of %1; they cannot be read. The Debian package fonts-ipafont-gothic brings a face that shows them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: ptalvik
       ptalvik --record FILE.csv --participant ID [--session S]
               [--trials N [--practice K]] [--start random [--seed S]]
               [--viewing-distance-cm D] [--screen-width-mm W]
       ptalvik --record FILE.csv --participant ID --design DESIGN.csv
               [--repeat R] [--practice K] [--seed S] [...]

Shows the size-contrast illusion of circles: match the left central circle
to the right one with N and M, then press Show for both diameters. With
--record, every trial is appended to FILE.csv as one row when Show is
pressed, and a summary of the session is printed when the program ends.

  --record FILE.csv  append one row per trial (the header when the file is new)
  --participant ID   who takes part: 1 to 64 letters, digits, &apos;-&apos;, &apos;_&apos; or &apos;.&apos;,
                     beginning with a letter or digit
  --session S        a label for this session, as ID (empty if not given)
  --trials N         end the session after N trials
  --practice K       mark the first K trials as practice (K below N)
  --start random     start each trial from a random offset, below and above
                     the right circle in turn, in shuffled pairs
  --seed S           the random starts&apos; seed, 0 to 4294967295 (default: the clock)
  --design F.csv     one condition a row: a condition name and the figure&apos;s
                     parameters (see ptalvik(1)); each condition is shown R
                     times in blocks shuffled from the seed, from random starts
  --repeat R         each condition&apos;s trials (default 1); K practice trials
                     of the first condition come first
  --viewing-distance-cm D  the participant&apos;s distance from the screen, recorded
  --screen-width-mm W      the screen&apos;s width, where the size it reports is wrong
  --language L       the texts&apos; language, ja or en (default: the desktop&apos;s)
  -h, --help         show this text
  --version          show the program&apos;s version
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 cannot go with --design, which sets the trials and their starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--repeat needs --design DESIGN.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--seed needs --start random or --design DESIGN.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--design needs a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--practice beside --design must be at most %1, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--repeat must be a whole number from 1 to %1, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--viewing-distance-cm must be a number of centimetres from 1 to %1 in plain decimals, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--screen-width-mm must be a number of millimetres from 1 to %1 in plain decimals, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file was cut short while it was being written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open %1 for appending: the name is not valid UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is open in another program (Excel?), which keeps others from writing to it: close it there, then start again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is open in another program (Excel?), which keeps others from writing to it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ptalvik-render</name>
    <message>
        <source>line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not &quot;WxH N&quot;: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--ppi must be a whole number from %1 to %2, not %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--size must be WxH in whole pixels, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--size %1 is too large: at most %2 pixels a side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--size must be at least 1x1, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--offset must be a whole number of pixels, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--offset %1 is out of range: %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--layouts takes no other option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--size WxH is required, for example --size 1920x1080</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--offset N is required, for example --offset 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give either -o FILE.png or --layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the layout to standard output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write a temporary file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--size %1x%2 is too large to allocate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: ptalvik-render --size WxH --offset N [--ppi P] [--design F --condition C]
                      -o FILE.png
       ptalvik-render --size WxH --offset N [--design F --condition C] --layout
       ptalvik-render --layouts FILE

Draws the scene a PTalvik trial starts with in a client area of W by H
pixels, the left central circle N pixels of radius larger than the right
one (N below zero: smaller; it keeps at least one pixel of radius), pixel
for pixel as the window shows it on a screen of P pixels per inch. With a
design, the figures of its condition C, as a designed session shows them
(N is then the adjustable circle&apos;s radius minus the reference&apos;s).

  --size WxH      client area, 1x1 to 32767x32767
  --offset N      left central radius minus the right one, up to 1000000000
  --ppi P         the screen&apos;s pixels per inch, 24 to 960 (default 96)
  -o, --output F  write the scene to F as PNG (replaced only when complete)
  --design F      the design file a session was given (see ptalvik(1))
  --condition C   the design&apos;s condition to draw
  --layout        print the layout and the circles as one JSON object instead
  --layouts F     print the layout for each line &quot;WxH N&quot; of F (- for standard
                  input), one JSON object a line, after checking every line
  --language L    the texts&apos; language, ja or en (default: the desktop&apos;s)
  -h, --help      show this text
  --version       show the program&apos;s version
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--design and --condition go together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--design needs a file name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ptalvik-report</name>
    <message>
        <source>--format must be text, csv or json, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--plot needs a name ending in .png or .svg, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no record file given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 needs a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no trials that are not practice in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>practice trial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mean and its 95% interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right circle&apos;s diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>participant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>matched left diameter (px)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matched left diameter per participant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>illusion %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>95% CI %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>below %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>above %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mean of %1 participants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(-: not defined, for a single trial or participant or none of that kind)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a whole number of 0 or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a whole number of 1 or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not 0 or 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is neither empty nor a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is neither empty nor a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>column %1 (%2): &apos;%3&apos; %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: empty file, not a PTalvik record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>broken quoting (RFC 4180)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 columns, where a record has %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skipped: a row cut short (%1 of %2 columns)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skipped: the last line has no line end (a row left unfinished when the recorder stopped)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: ptalvik-report [--format text|csv|json] [--merged OUT.csv]
                      [--plot OUT.png|OUT.svg] FILE.csv...

Reads PTalvik record files and prints, per participant and session, over
the trials that are not practice: the trials, the mean matched left
diameter and its SD, the right diameter, the illusion in percent with its
SD and 95% interval, and the illusion of the trials that started below and
above the right circle; then the same over participants&apos; means with a
one-sample t test of the illusion against 0.

Records of designed sessions (a condition per trial) are reported per
participant, session and condition, pooled per condition, with a
repeated-measures ANOVA of the illusion over the conditions and paired
t tests of each against the condition named control. Records with a
viewing distance add the diameters in millimetres and degrees of visual
angle.

  --format F     text (an aligned table, the default), csv or json
  --merged OUT   write every row of the inputs into one record file
  --plot OUT     draw the trials per participant (and condition, each in
                 its colour), PNG or SVG by the name
  --language L   the texts&apos; language, ja or en (default: the desktop&apos;s)
  -h, --help     show this text
  --version      show the program&apos;s version
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: a record with conditions among records without them (%2): report them apart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: a record without conditions among records with them (%2): report them apart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--merged: %1 has other columns than %2, and a record file has one header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a number above 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not right or left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matched left diameter per participant and condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: condition &apos;%2&apos; with another figure than at %3 (two designs that name their conditions alike?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not a PTalvik record (its first line is not the header %2, with or without the design&apos;s and the viewing distance&apos;s columns after it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left deg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD deg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right deg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t test of the illusion against 0, over participants, %1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t test of the illusion against 0, over participants: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not defined with fewer than two participants
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not defined: every participant&apos;s mean illusion is the same
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>repeated-measures ANOVA of the illusion over the %1 conditions, %2 participants with trials in each: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not defined with a single condition
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not defined with fewer than two such participants
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not defined: nothing varies beyond participant and condition
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paired t test of the illusion, %1 against control, %2 participants with both: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; difference %1 %, 95% CI %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not defined: every participant&apos;s difference is the same
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
