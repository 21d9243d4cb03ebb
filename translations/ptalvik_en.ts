<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>About</name>
    <message>
        <source>The size-contrast illusion of circles, for lessons and experiments on perception.</source>
        <translation>The size-contrast illusion of circles, for lessons and experiments on perception.</translation>
    </message>
    <message>
        <source>PTalvik is free software: you can pass it on and change it under the terms of the GNU General Public License as published by the Free Software Foundation, version 3 of the License or (at your option) any later version. It comes with no warranty.</source>
        <translation>PTalvik is free software: you can pass it on and change it under the terms of the GNU General Public License as published by the Free Software Foundation, version 3 of the License or (at your option) any later version. It comes with no warranty.</translation>
    </message>
    <message>
        <source>Built with:</source>
        <translation>Built with:</translation>
    </message>
    <message>
        <source>Qt %1</source>
        <translation>Qt %1</translation>
    </message>
    <message>
        <source>GNU Lesser General Public License version 3, or GNU General Public License version 2 or later</source>
        <translation>GNU Lesser General Public License version 3, or GNU General Public License version 2 or later</translation>
    </message>
    <message>
        <source>Qt Charts %1 (the plot of the report and the results window)</source>
        <translation>Qt Charts %1 (the plot of the report and the results window)</translation>
    </message>
    <message>
        <source>GNU General Public License version 3</source>
        <translation>GNU General Public License version 3</translation>
    </message>
    <message>
        <source>Boost %1 (Boost.Math, Boost.Multiprecision)</source>
        <translation>Boost %1 (Boost.Math, Boost.Multiprecision)</translation>
    </message>
    <message>
        <source>Boost Software License 1.0</source>
        <translation>Boost Software License 1.0</translation>
    </message>
    <message>
        <source>The full texts of the licences: %1</source>
        <translation>The full texts of the licences: %1</translation>
    </message>
    <message>
        <source>About PTalvik</source>
        <translation>About PTalvik</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ClassFolder</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>cannot be read: %1</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Teacher&apos;s guide</source>
        <translation>Teacher&apos;s guide</translation>
    </message>
    <message>
        <source>The teacher&apos;s guide is not installed. It belongs in one of these folders:
%1</source>
        <translation>The teacher&apos;s guide is not installed. It belongs in one of these folders:
%1</translation>
    </message>
    <message>
        <source>No program on this computer opened the teacher&apos;s guide. Open it in a web browser:
%1</source>
        <translation>No program on this computer opened the teacher&apos;s guide. Open it in a web browser:
%1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Teacher&apos;s guide</source>
        <translation>&amp;Teacher&apos;s guide</translation>
    </message>
    <message>
        <source>&amp;About PTalvik</source>
        <translation>&amp;About PTalvik</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abo&amp;ut</source>
        <translation>Abo&amp;ut</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>%1 must be one of %2, not &apos;%3&apos;</source>
        <translation>%1 must be one of %2, not &apos;%3&apos;</translation>
    </message>
    <message>
        <source>--language needs a value</source>
        <translation>--language needs a value</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unknown option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unknown options: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Missing value after &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Unexpected value after &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Show Details...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Hide Details...</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
</context>
<context>
    <name>ResultsColumns</name>
    <message>
        <source>Row</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>Participant</source>
        <translation>Participant</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>Trials</source>
        <translation>Trials</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>Left diameter (px)</source>
        <translation>Left diameter (px)</translation>
    </message>
    <message>
        <source>SD left (px)</source>
        <translation>SD left (px)</translation>
    </message>
    <message>
        <source>Right diameter (px)</source>
        <translation>Right diameter (px)</translation>
    </message>
    <message>
        <source>Illusion (%)</source>
        <translation>Illusion (%)</translation>
    </message>
    <message>
        <source>SD illusion (%)</source>
        <translation>SD illusion (%)</translation>
    </message>
    <message>
        <source>95% CI low (%)</source>
        <translation>95% CI low (%)</translation>
    </message>
    <message>
        <source>95% CI high (%)</source>
        <translation>95% CI high (%)</translation>
    </message>
    <message>
        <source>Started smaller (%)</source>
        <translation>Started smaller (%)</translation>
    </message>
    <message>
        <source>Started larger (%)</source>
        <translation>Started larger (%)</translation>
    </message>
    <message>
        <source>Left diameter (mm)</source>
        <translation>Left diameter (mm)</translation>
    </message>
    <message>
        <source>SD left (mm)</source>
        <translation>SD left (mm)</translation>
    </message>
    <message>
        <source>Right diameter (mm)</source>
        <translation>Right diameter (mm)</translation>
    </message>
    <message>
        <source>Left diameter (deg)</source>
        <translation>Left diameter (deg)</translation>
    </message>
    <message>
        <source>SD left (deg)</source>
        <translation>SD left (deg)</translation>
    </message>
    <message>
        <source>Right diameter (deg)</source>
        <translation>Right diameter (deg)</translation>
    </message>
    <message>
        <source>t</source>
        <translation>t</translation>
    </message>
    <message>
        <source>df</source>
        <translation>df</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Conditions</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>df conditions</source>
        <translation>df conditions</translation>
    </message>
    <message>
        <source>df error</source>
        <translation>df error</translation>
    </message>
    <message>
        <source>Against</source>
        <translation>Against</translation>
    </message>
    <message>
        <source>Difference (%)</source>
        <translation>Difference (%)</translation>
    </message>
    <message>
        <source>SD difference (%)</source>
        <translation>SD difference (%)</translation>
    </message>
    <message>
        <source>Difference 95% CI low (%)</source>
        <translation>Difference 95% CI low (%)</translation>
    </message>
    <message>
        <source>Difference 95% CI high (%)</source>
        <translation>Difference 95% CI high (%)</translation>
    </message>
    <message>
        <source>Pooled</source>
        <translation>Pooled</translation>
    </message>
    <message>
        <source>ANOVA</source>
        <translation>ANOVA</translation>
    </message>
    <message>
        <source>Paired t</source>
        <translation>Paired t</translation>
    </message>
    <message>
        <source>Procedure</source>
        <translation>Procedure</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Levels</translation>
    </message>
    <message>
        <source>PSE (px)</source>
        <translation>PSE (px)</translation>
    </message>
    <message>
        <source>PSE 95% CI low (px)</source>
        <translation>PSE 95% CI low (px)</translation>
    </message>
    <message>
        <source>PSE 95% CI high (px)</source>
        <translation>PSE 95% CI high (px)</translation>
    </message>
    <message>
        <source>SD PSE (px)</source>
        <translation>SD PSE (px)</translation>
    </message>
    <message>
        <source>Matched diameter (px)</source>
        <translation>Matched diameter (px)</translation>
    </message>
    <message>
        <source>Reference diameter (px)</source>
        <translation>Reference diameter (px)</translation>
    </message>
    <message>
        <source>Sigma (px)</source>
        <translation>Sigma (px)</translation>
    </message>
    <message>
        <source>JND (px)</source>
        <translation>JND (px)</translation>
    </message>
    <message>
        <source>JND 95% CI low (px)</source>
        <translation>JND 95% CI low (px)</translation>
    </message>
    <message>
        <source>JND 95% CI high (px)</source>
        <translation>JND 95% CI high (px)</translation>
    </message>
    <message>
        <source>Lapse rate</source>
        <translation>Lapse rate</translation>
    </message>
    <message>
        <source>Deviance</source>
        <translation>Deviance</translation>
    </message>
    <message>
        <source>Deviance p</source>
        <translation>Deviance p</translation>
    </message>
    <message>
        <source>Bootstrap samples</source>
        <translation>Bootstrap samples</translation>
    </message>
    <message>
        <source>Reversals</source>
        <translation>Reversals</translation>
    </message>
    <message>
        <source>Mean of reversals (px)</source>
        <translation>Mean of reversals (px)</translation>
    </message>
    <message>
        <source>Psi PSE (px)</source>
        <translation>Psi PSE (px)</translation>
    </message>
    <message>
        <source>Without a fit</source>
        <translation>Without a fit</translation>
    </message>
    <message>
        <source>Illusion by adjustment (%)</source>
        <translation>Illusion by adjustment (%)</translation>
    </message>
    <message>
        <source>Illusion by forced choice (%)</source>
        <translation>Illusion by forced choice (%)</translation>
    </message>
    <message>
        <source>Forced choice</source>
        <translation>Forced choice</translation>
    </message>
    <message>
        <source>Forced choice, pooled</source>
        <translation>Forced choice, pooled</translation>
    </message>
    <message>
        <source>Both methods</source>
        <translation>Both methods</translation>
    </message>
    <message>
        <source>Methods, paired t</source>
        <translation>Methods, paired t</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>PTalvik Results</source>
        <translation>PTalvik Results</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>The figures per participant and session, then the class&apos;s</source>
        <translation>The figures per participant and session, then the class&apos;s</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Plot</translation>
    </message>
    <message>
        <source>&amp;Not shown</source>
        <translation>&amp;Not shown</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problems</translation>
    </message>
    <message>
        <source>What could not be read: file, line and reason</source>
        <translation>What could not be read: file, line and reason</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Open Folder…</source>
        <translation>&amp;Open Folder…</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Open &amp;Files…</source>
        <translation>Open &amp;Files…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>Save &amp;Table…</source>
        <translation>Save &amp;Table…</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;Merged Class File…</source>
        <translation>Save &amp;Merged Class File…</translation>
    </message>
    <message>
        <source>Save &amp;Plot…</source>
        <translation>Save &amp;Plot…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Copy Table</source>
        <translation>&amp;Copy Table</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Full Screen Plot</source>
        <translation>&amp;Full Screen Plot</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
</context>
<context>
    <name>SessionDialog</name>
    <message>
        <source>PTalvik: a new session</source>
        <translation>PTalvik: a new session</translation>
    </message>
    <message>
        <source>A new session</source>
        <translation>A new session</translation>
    </message>
    <message>
        <source>&amp;Participant:</source>
        <translation>&amp;Participant:</translation>
    </message>
    <message>
        <source>Participant</source>
        <translation>Participant</translation>
    </message>
    <message>
        <source>who takes part: a name or a code, as P01</source>
        <translation>who takes part: a name or a code, as P01</translation>
    </message>
    <message>
        <source>Participant: message</source>
        <translation>Participant: message</translation>
    </message>
    <message>
        <source>&amp;Session:</source>
        <translation>&amp;Session:</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Session: message</source>
        <translation>Session: message</translation>
    </message>
    <message>
        <source>Results &amp;folder:</source>
        <translation>Results &amp;folder:</translation>
    </message>
    <message>
        <source>Results folder</source>
        <translation>Results folder</translation>
    </message>
    <message>
        <source>&amp;Browse…</source>
        <translation>&amp;Browse…</translation>
    </message>
    <message>
        <source>Choose the results folder</source>
        <translation>Choose the results folder</translation>
    </message>
    <message>
        <source>Results folder: message</source>
        <translation>Results folder: message</translation>
    </message>
    <message>
        <source>&amp;Trials:</source>
        <translation>&amp;Trials:</translation>
    </message>
    <message>
        <source>Number of trials</source>
        <translation>Number of trials</translation>
    </message>
    <message>
        <source>as many as the participant runs</source>
        <translation>as many as the participant runs</translation>
    </message>
    <message>
        <source>Number of trials: message</source>
        <translation>Number of trials: message</translation>
    </message>
    <message>
        <source>Practice tria&amp;ls:</source>
        <translation>Practice tria&amp;ls:</translation>
    </message>
    <message>
        <source>Practice trials</source>
        <translation>Practice trials</translation>
    </message>
    <message>
        <source>Practice trials: message</source>
        <translation>Practice trials: message</translation>
    </message>
    <message>
        <source>&amp;Random starts, below and above the right circle in turn</source>
        <translation>&amp;Random starts, below and above the right circle in turn</translation>
    </message>
    <message>
        <source>Random starts</source>
        <translation>Random starts</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>S&amp;eed:</translation>
    </message>
    <message>
        <source>Seed of the random starts</source>
        <translation>Seed of the random starts</translation>
    </message>
    <message>
        <source>from the clock</source>
        <translation>from the clock</translation>
    </message>
    <message>
        <source>Seed of the random starts: message</source>
        <translation>Seed of the random starts: message</translation>
    </message>
    <message>
        <source>&amp;Design file:</source>
        <translation>&amp;Design file:</translation>
    </message>
    <message>
        <source>Design file</source>
        <translation>Design file</translation>
    </message>
    <message>
        <source>none: the figure alone</source>
        <translation>none: the figure alone</translation>
    </message>
    <message>
        <source>Br&amp;owse…</source>
        <translation>Br&amp;owse…</translation>
    </message>
    <message>
        <source>Choose a design file</source>
        <translation>Choose a design file</translation>
    </message>
    <message>
        <source>Design file: message</source>
        <translation>Design file: message</translation>
    </message>
    <message>
        <source>Repet&amp;itions:</source>
        <translation>Repet&amp;itions:</translation>
    </message>
    <message>
        <source>Repetitions of each condition</source>
        <translation>Repetitions of each condition</translation>
    </message>
    <message>
        <source>1: each condition once</source>
        <translation>1: each condition once</translation>
    </message>
    <message>
        <source>Repetitions of each condition: message</source>
        <translation>Repetitions of each condition: message</translation>
    </message>
    <message>
        <source>&amp;Viewing distance (cm):</source>
        <translation>&amp;Viewing distance (cm):</translation>
    </message>
    <message>
        <source>Viewing distance in centimetres</source>
        <translation>Viewing distance in centimetres</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>not recorded</translation>
    </message>
    <message>
        <source>Viewing distance in centimetres: message</source>
        <translation>Viewing distance in centimetres: message</translation>
    </message>
    <message>
        <source>Screen &amp;width (mm):</source>
        <translation>Screen &amp;width (mm):</translation>
    </message>
    <message>
        <source>Screen width in millimetres</source>
        <translation>Screen width in millimetres</translation>
    </message>
    <message>
        <source>as the screen reports</source>
        <translation>as the screen reports</translation>
    </message>
    <message>
        <source>Screen width in millimetres: message</source>
        <translation>Screen width in millimetres: message</translation>
    </message>
    <message>
        <source>Record file:</source>
        <translation>Record file:</translation>
    </message>
    <message>
        <source>Record file</source>
        <translation>Record file</translation>
    </message>
    <message>
        <source>St&amp;art</source>
        <translation>St&amp;art</translation>
    </message>
    <message>
        <source>Start the session</source>
        <translation>Start the session</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Measured b&amp;y:</source>
        <translation>Measured b&amp;y:</translation>
    </message>
    <message>
        <source>Procedure</source>
        <translation>Procedure</translation>
    </message>
    <message>
        <source>adjustment: N and M, then Show</source>
        <translation>adjustment: N and M, then Show</translation>
    </message>
    <message>
        <source>forced choice: constant stimuli</source>
        <translation>forced choice: constant stimuli</translation>
    </message>
    <message>
        <source>forced choice: staircase</source>
        <translation>forced choice: staircase</translation>
    </message>
    <message>
        <source>forced choice: psi</source>
        <translation>forced choice: psi</translation>
    </message>
    <message>
        <source>Forced choice: the Left or Right arrow key says which central circle looks larger</source>
        <translation>Forced choice: the Left or Right arrow key says which central circle looks larger</translation>
    </message>
    <message>
        <source>Levels of the ad&amp;justable circle:</source>
        <translation>Levels of the ad&amp;justable circle:</translation>
    </message>
    <message>
        <source>Levels of the adjustable circle</source>
        <translation>Levels of the adjustable circle</translation>
    </message>
    <message>
        <source>Levels of the adjustable circle: message</source>
        <translation>Levels of the adjustable circle: message</translation>
    </message>
    <message>
        <source>Step si&amp;zes:</source>
        <translation>Step si&amp;zes:</translation>
    </message>
    <message>
        <source>Step sizes</source>
        <translation>Step sizes</translation>
    </message>
    <message>
        <source>Step sizes: message</source>
        <translation>Step sizes: message</translation>
    </message>
    <message>
        <source>Reversals before stoppin&amp;g:</source>
        <translation>Reversals before stoppin&amp;g:</translation>
    </message>
    <message>
        <source>Reversals of each staircase</source>
        <translation>Reversals of each staircase</translation>
    </message>
    <message>
        <source>Reversals of each staircase: message</source>
        <translation>Reversals of each staircase: message</translation>
    </message>
    <message>
        <source>&amp;Most trials:</source>
        <translation>&amp;Most trials:</translation>
    </message>
    <message>
        <source>Most trials of the staircases</source>
        <translation>Most trials of the staircases</translation>
    </message>
    <message>
        <source>Most trials of the staircases: message</source>
        <translation>Most trials of the staircases: message</translation>
    </message>
    <message>
        <source>Bla&amp;nk between trials (ms):</source>
        <translation>Bla&amp;nk between trials (ms):</translation>
    </message>
    <message>
        <source>Blank between trials in milliseconds</source>
        <translation>Blank between trials in milliseconds</translation>
    </message>
    <message>
        <source>Blank between trials in milliseconds: message</source>
        <translation>Blank between trials in milliseconds: message</translation>
    </message>
    <message>
        <source>Brea&amp;k every (trials):</source>
        <translation>Brea&amp;k every (trials):</translation>
    </message>
    <message>
        <source>Pause after every so many trials</source>
        <translation>Pause after every so many trials</translation>
    </message>
    <message>
        <source>no pause</source>
        <translation>no pause</translation>
    </message>
    <message>
        <source>Pause after every so many trials: message</source>
        <translation>Pause after every so many trials: message</translation>
    </message>
    <message>
        <source>E&amp;xposure (ms):</source>
        <translation>E&amp;xposure (ms):</translation>
    </message>
    <message>
        <source>Exposure in milliseconds</source>
        <translation>Exposure in milliseconds</translation>
    </message>
    <message>
        <source>until the answer</source>
        <translation>until the answer</translation>
    </message>
    <message>
        <source>Exposure in milliseconds: message</source>
        <translation>Exposure in milliseconds: message</translation>
    </message>
    <message>
        <source>needed: as -6:6:2, -20%:20%:5% or -5,5</source>
        <translation>needed: as -6:6:2, -20%:20%:5% or -5,5</translation>
    </message>
    <message>
        <source>needed: as 4,2,1 or 4,2/2,1</source>
        <translation>needed: as 4,2,1 or 4,2/2,1</translation>
    </message>
</context>
<context>
    <name>SummaryWindow</name>
    <message>
        <source>PTalvik: the session&apos;s summary</source>
        <translation>PTalvik: the session&apos;s summary</translation>
    </message>
    <message>
        <source>The session&apos;s summary</source>
        <translation>The session&apos;s summary</translation>
    </message>
    <message>
        <source>The session is over. Its summary:</source>
        <translation>The session is over. Its summary:</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>About the results window</source>
        <translation>About the results window</translation>
    </message>
    <message>
        <source>&amp;Open the results window</source>
        <translation>&amp;Open the results window</translation>
    </message>
    <message>
        <source>Open the results window on the folder</source>
        <translation>Open the results window on the folder</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>UTalvik</name>
    <message>
        <source>GOボタンを押して下さい</source>
        <translation>Press the GO button</translation>
    </message>
    <message>
        <source>キーＮ --&gt; 小さくなる;  キーＭ --&gt; 大きくなる      </source>
        <translation>Key N --&gt; smaller;  key M --&gt; larger      </translation>
    </message>
    <message>
        <source>左円の直径 = </source>
        <translation>Left diameter = </translation>
    </message>
    <message>
        <source> ピクセル</source>
        <translation> pixels</translation>
    </message>
    <message>
        <source>     右円の直径 = </source>
        <translation>     Right diameter = </translation>
    </message>
    <message>
        <source>セッション終了     記録した試行数 = </source>
        <translation>Session over     trials recorded = </translation>
    </message>
    <message>
        <source>     Exitボタンを押して下さい</source>
        <translation>     Press the Exit button</translation>
    </message>
    <message>
        <source>Left arrow --&gt; the left central circle looks larger;  Right arrow --&gt; the right one      </source>
        <translation>Left arrow --&gt; the left central circle looks larger;  Right arrow --&gt; the right one      </translation>
    </message>
    <message>
        <source>A pause: press GO to go on</source>
        <translation>A pause: press GO to go on</translation>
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
    <message>
        <source>Left larger</source>
        <translation>Left larger</translation>
    </message>
    <message>
        <source>Right larger</source>
        <translation>Right larger</translation>
    </message>
</context>
<context>
    <name>lab::SessionDialog</name>
    <message>
        <source>Choose the folder the records go in.</source>
        <translation>Choose the folder the records go in.</translation>
    </message>
    <message>
        <source>%1 (there already: the new rows are added to it)</source>
        <translation>%1 (there already: the new rows are added to it)</translation>
    </message>
    <message>
        <source>%1 (new)</source>
        <translation>%1 (new)</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made here: choose another.</source>
        <translation>The folder %1 cannot be made here: choose another.</translation>
    </message>
    <message>
        <source>The results folder</source>
        <translation>The results folder</translation>
    </message>
    <message>
        <source>A design file</source>
        <translation>A design file</translation>
    </message>
    <message>
        <source>Design files (*.csv);;All files (*)</source>
        <translation>Design files (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>needed: psi&apos;s number of trials</source>
        <translation>needed: psi&apos;s number of trials</translation>
    </message>
    <message>
        <source>1: each level once</source>
        <translation>1: each level once</translation>
    </message>
    <message>
        <source>The design gives condition %1 the procedure %2: choose a forced choice under Measured by.</source>
        <translation>The design gives condition %1 the procedure %2: choose a forced choice under Measured by.</translation>
    </message>
    <message>
        <source>Condition %1 is a staircase: give its step sizes.</source>
        <translation>Condition %1 is a staircase: give its step sizes.</translation>
    </message>
    <message>
        <source>Condition %1 is psi: give its number of trials.</source>
        <translation>Condition %1 is psi: give its number of trials.</translation>
    </message>
    <message>
        <source>Condition %1 needs at least two levels: its lowest and highest.</source>
        <translation>Condition %1 needs at least two levels: its lowest and highest.</translation>
    </message>
</context>
<context>
    <name>lab::SummaryWindow</name>
    <message>
        <source>The results window (ptalvik-results) is not in %1, so it cannot be opened from here. The record is in %2.</source>
        <translation>The results window (ptalvik-results) is not in %1, so it cannot be opened from here. The record is in %2.</translation>
    </message>
    <message>
        <source>The record is in %1.</source>
        <translation>The record is in %1.</translation>
    </message>
    <message>
        <source>The results window (%1) could not be started.</source>
        <translation>The results window (%1) could not be started.</translation>
    </message>
</context>
<context>
    <name>ptalvik</name>
    <message>
        <source> (see --help)</source>
        <translation> (see --help)</translation>
    </message>
    <message>
        <source>--%1 given more than once</source>
        <translation>--%1 given more than once</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>the disk took only part of it</source>
        <translation>the disk took only part of it</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>cannot write to %1: %2</source>
        <translation>cannot write to %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a PTalvik record file of these columns: its first line is not the header %2</source>
        <translation>%1 is not a PTalvik record file of these columns: its first line is not the header %2</translation>
    </message>
    <message>
        <source>%1 is a directory</source>
        <translation>%1 is a directory</translation>
    </message>
    <message>
        <source>cannot open %1 for appending: %2</source>
        <translation>cannot open %1 for appending: %2</translation>
    </message>
    <message>
        <source>the file has been removed or replaced</source>
        <translation>the file has been removed or replaced</translation>
    </message>
    <message>
        <source>the file is no longer writable (%1)</source>
        <translation>the file is no longer writable (%1)</translation>
    </message>
    <message>
        <source>trial %1 could not be recorded in %2: %3. Its row, to add by hand:</source>
        <translation>trial %1 could not be recorded in %2: %3. Its row, to add by hand:</translation>
    </message>
    <message>
        <source>Rows recorded in %1: %2 of %3
</source>
        <translation>Rows recorded in %1: %2 of %3
</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unexpected argument %1</translation>
    </message>
    <message>
        <source>--%1 takes no value</source>
        <translation>--%1 takes no value</translation>
    </message>
    <message>
        <source>--%1 needs a value</source>
        <translation>--%1 needs a value</translation>
    </message>
    <message>
        <source>--participant needs --record FILE.csv</source>
        <translation>--participant needs --record FILE.csv</translation>
    </message>
    <message>
        <source>--record needs --participant ID</source>
        <translation>--record needs --participant ID</translation>
    </message>
    <message>
        <source>--%1 needs --record FILE.csv</source>
        <translation>--%1 needs --record FILE.csv</translation>
    </message>
    <message>
        <source>--record needs a file name</source>
        <translation>--record needs a file name</translation>
    </message>
    <message>
        <source>--practice %1 must be below --trials %2</source>
        <translation>--practice %1 must be below --trials %2</translation>
    </message>
    <message>
        <source>--start must be &apos;random&apos;, not %1</source>
        <translation>--start must be &apos;random&apos;, not %1</translation>
    </message>
    <message>
        <source>%1: mean %2 px, SD n/a
</source>
        <translation>%1: mean %2 px, SD n/a
</translation>
    </message>
    <message>
        <source>%1: mean %2 px, SD %3 px
</source>
        <translation>%1: mean %2 px, SD %3 px
</translation>
    </message>
    <message>
        <source>Trials: %1 (practice trials not counted: %2)
</source>
        <translation>Trials: %1 (practice trials not counted: %2)
</translation>
    </message>
    <message>
        <source>Left diameter</source>
        <translation>Left diameter</translation>
    </message>
    <message>
        <source>Right diameter</source>
        <translation>Right diameter</translation>
    </message>
    <message>
        <source>Illusion: %1 % ((right - mean left) / right x 100)
</source>
        <translation>Illusion: %1 % ((right - mean left) / right x 100)
</translation>
    </message>
    <message>
        <source>the prompt</source>
        <translation>the prompt</translation>
    </message>
    <message>
        <source>the key instructions</source>
        <translation>the key instructions</translation>
    </message>
    <message>
        <source>the result line</source>
        <translation>the result line</translation>
    </message>
    <message>
        <source>the end of a session</source>
        <translation>the end of a session</translation>
    </message>
    <message>
        <source>the buttons</source>
        <translation>the buttons</translation>
    </message>
    <message>
        <source>no installed font shows the characters of %1; they cannot be read. The Debian package fonts-ipafont-gothic brings a face that shows them.</source>
        <translation>no installed font shows the characters of %1; they cannot be read. The Debian package fonts-ipafont-gothic brings a face that shows them.</translation>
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
        <translation>Usage: ptalvik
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
</translation>
    </message>
    <message>
        <source>--%1 cannot go with --design, which sets the trials and their starts</source>
        <translation>--%1 cannot go with --design, which sets the trials and their starts</translation>
    </message>
    <message>
        <source>--repeat needs --design DESIGN.csv</source>
        <translation>--repeat needs --design DESIGN.csv</translation>
    </message>
    <message>
        <source>--seed needs --start random or --design DESIGN.csv</source>
        <translation>--seed needs --start random or --design DESIGN.csv</translation>
    </message>
    <message>
        <source>--design needs a file name</source>
        <translation>--design needs a file name</translation>
    </message>
    <message>
        <source>--practice beside --design must be at most %1, not %2</source>
        <translation>--practice beside --design must be at most %1, not %2</translation>
    </message>
    <message>
        <source>the file was cut short while it was being written</source>
        <translation>the file was cut short while it was being written</translation>
    </message>
    <message>
        <source>cannot open %1 for appending: the name is not valid UTF-8</source>
        <translation>cannot open %1 for appending: the name is not valid UTF-8</translation>
    </message>
    <message>
        <source>%1 is open in another program (Excel?), which keeps others from writing to it: close it there, then start again</source>
        <translation>%1 is open in another program (Excel?), which keeps others from writing to it: close it there, then start again</translation>
    </message>
    <message>
        <source>it is open in another program (Excel?), which keeps others from writing to it</source>
        <translation>it is open in another program (Excel?), which keeps others from writing to it</translation>
    </message>
    <message>
        <source>
Labels (ID, S) take the letters and digits of any script, Japanese
names among them; never a first character that a spreadsheet takes
for a formula, nor a path separator or a control character.
</source>
        <translation>
Labels (ID, S) take the letters and digits of any script, Japanese
names among them; never a first character that a spreadsheet takes
for a formula, nor a path separator or a control character.
</translation>
    </message>
    <message>
        <source>%1 is not a number of pixels or a percentage in plain decimals</source>
        <translation>%1 is not a number of pixels or a percentage in plain decimals</translation>
    </message>
    <message>
        <source>more than %1 values</source>
        <translation>more than %1 values</translation>
    </message>
    <message>
        <source>the values mix pixels and percentages: give all in one</source>
        <translation>the values mix pixels and percentages: give all in one</translation>
    </message>
    <message>
        <source>A:B:STEP needs A at most B and STEP above zero</source>
        <translation>A:B:STEP needs A at most B and STEP above zero</translation>
    </message>
    <message>
        <source>from A to B in A:B:STEP is not a whole number of steps</source>
        <translation>from A to B in A:B:STEP is not a whole number of steps</translation>
    </message>
    <message>
        <source>give A:B:STEP or a list A,B,C</source>
        <translation>give A:B:STEP or a list A,B,C</translation>
    </message>
    <message>
        <source>every step must be above zero</source>
        <translation>every step must be above zero</translation>
    </message>
    <message>
        <source>--%1 needs %2</source>
        <translation>--%1 needs %2</translation>
    </message>
    <message>
        <source>--procedure must be adjustment, constant, staircase or psi, not %1</source>
        <translation>--procedure must be adjustment, constant, staircase or psi, not %1</translation>
    </message>
    <message>
        <source>--%1 does not go with --procedure %2</source>
        <translation>--%1 does not go with --procedure %2</translation>
    </message>
    <message>
        <source>--levels %1: %2</source>
        <translation>--levels %1: %2</translation>
    </message>
    <message>
        <source>--levels of a staircase must be its two starts, the lower first (e.g. -20%,20%), not %1</source>
        <translation>--levels of a staircase must be its two starts, the lower first (e.g. -20%,20%), not %1</translation>
    </message>
    <message>
        <source>--levels of psi must give at least two levels, not %1</source>
        <translation>--levels of psi must give at least two levels, not %1</translation>
    </message>
    <message>
        <source>--steps %1: %2</source>
        <translation>--steps %1: %2</translation>
    </message>
    <message>
        <source>--levels times --repeat is more than %1 trials</source>
        <translation>--levels times --repeat is more than %1 trials</translation>
    </message>
    <message>
        <source>the screen changed during the session: its reference radius is %1 px, not the %2 px the levels were made for</source>
        <translation>the screen changed during the session: its reference radius is %1 px, not the %2 px the levels were made for</translation>
    </message>
    <message>
        <source>Answers: %1, the adjustable circle judged larger in %2
</source>
        <translation>Answers: %1, the adjustable circle judged larger in %2
</translation>
    </message>
    <message>
        <source>the level %1 (%2 px of radius) leaves the adjustable central circle less than one pixel of radius on this screen, whose reference radius is %3 px</source>
        <translation>the level %1 (%2 px of radius) leaves the adjustable central circle less than one pixel of radius on this screen, whose reference radius is %3 px</translation>
    </message>
    <message>
        <source>the step %1 is less than one pixel of radius on this screen, whose reference radius is %2 px</source>
        <translation>the step %1 is less than one pixel of radius on this screen, whose reference radius is %2 px</translation>
    </message>
    <message>
        <source>the levels of psi all round to %1 px on this screen: give a wider range</source>
        <translation>the levels of psi all round to %1 px on this screen: give a wider range</translation>
    </message>
    <message>
        <source>adjustment has no forced choices</source>
        <translation>adjustment has no forced choices</translation>
    </message>
    <message>
        <source>%1 holds the trials of adjustment: a forced-choice session cannot be appended to it; give another file</source>
        <translation>%1 holds the trials of adjustment: a forced-choice session cannot be appended to it; give another file</translation>
    </message>
    <message>
        <source>%1 holds forced-choice answers: an adjustment session cannot be appended to it; give another file</source>
        <translation>%1 holds forced-choice answers: an adjustment session cannot be appended to it; give another file</translation>
    </message>
    <message>
        <source>
Forced choice, in place of N and M: at a size the procedure chooses, press
the Left arrow key where the left central circle looks larger, the Right
arrow key where the right one does (or click the buttons for them); each
answer is a row of FILE.csv at once, and the next trial follows the blank.
       ptalvik --record FILE.csv --participant ID --procedure constant
               --levels L [--repeat R] [--seed S] [--blank-ms T] [...]
       ptalvik ... --procedure staircase --levels BELOW,ABOVE --steps S
               [--reversals N] [--max-trials N]
       ptalvik ... --procedure psi --levels LOWEST,HIGHEST --trials N

  --procedure P      adjustment (the default), constant, staircase or psi
  --levels L         test offsets (the adjustable central radius minus the
                     reference&apos;s) as A:B:STEP or a list A,B,C, in pixels of
                     radius or in percent of the reference diameter
                     (-20%:20%:5%), rounded to whole pixels on this screen;
                     a staircase&apos;s two starts; psi&apos;s range
  --repeat R         constant: each level R times, in blocks shuffled from
                     the seed (default 1)
  --steps S          staircase: step sizes as L is written, the next taken at
                     each reversal (4,2,1); up and down apart as UP/DOWN
                     (4,2/2,1)
  --reversals N      staircase: each of its two staircases stops at N
                     reversals (default 8)
  --max-trials N     staircase: the session stops at N trials (default 100)
  --trials N         psi: the session&apos;s trials
  --blank-ms T       the white ground between trials, in ms (default 500)
  --break-every K    a pause after every K trials, which GO ends
  --exposure-ms T    the figures give way to the white ground after T ms
</source>
        <translation>
Forced choice, in place of N and M: at a size the procedure chooses, press
the Left arrow key where the left central circle looks larger, the Right
arrow key where the right one does (or click the buttons for them); each
answer is a row of FILE.csv at once, and the next trial follows the blank.
       ptalvik --record FILE.csv --participant ID --procedure constant
               --levels L [--repeat R] [--seed S] [--blank-ms T] [...]
       ptalvik ... --procedure staircase --levels BELOW,ABOVE --steps S
               [--reversals N] [--max-trials N]
       ptalvik ... --procedure psi --levels LOWEST,HIGHEST --trials N

  --procedure P      adjustment (the default), constant, staircase or psi
  --levels L         test offsets (the adjustable central radius minus the
                     reference&apos;s) as A:B:STEP or a list A,B,C, in pixels of
                     radius or in percent of the reference diameter
                     (-20%:20%:5%), rounded to whole pixels on this screen;
                     a staircase&apos;s two starts; psi&apos;s range
  --repeat R         constant: each level R times, in blocks shuffled from
                     the seed (default 1)
  --steps S          staircase: step sizes as L is written, the next taken at
                     each reversal (4,2,1); up and down apart as UP/DOWN
                     (4,2/2,1)
  --reversals N      staircase: each of its two staircases stops at N
                     reversals (default 8)
  --max-trials N     staircase: the session stops at N trials (default 100)
  --trials N         psi: the session&apos;s trials
  --blank-ms T       the white ground between trials, in ms (default 500)
  --break-every K    a pause after every K trials, which GO ends
  --exposure-ms T    the figures give way to the white ground after T ms
</translation>
    </message>
    <message>
        <source>The session cannot go on: %1</source>
        <translation>The session cannot go on: %1</translation>
    </message>
    <message>
        <source>the answer keys</source>
        <translation>the answer keys</translation>
    </message>
    <message>
        <source>
       ptalvik --session-dialog [OPTION...]

sets the session up in a dialog: who takes part, the session, the
results folder (--record may name it), the trials and the design.
Each option given beside it fills its field and fixes it. The record is
named from the answers, PARTICIPANT_SESSION_DATE_TIME.csv, and a
participant&apos;s later run of the same session goes on in that file.
</source>
        <translation>
       ptalvik --session-dialog [OPTION...]

sets the session up in a dialog: who takes part, the session, the
results folder (--record may name it), the trials and the design.
Each option given beside it fills its field and fixes it. The record is
named from the answers, PARTICIPANT_SESSION_DATE_TIME.csv, and a
participant&apos;s later run of the same session goes on in that file.
</translation>
    </message>
    <message>
        <source>must be a decimal number from 0 to %1 (as 2.7), not %2</source>
        <translation>must be a decimal number from 0 to %1 (as 2.7), not %2</translation>
    </message>
    <message>
        <source>must be a decimal number above 0 to %1 (as 2.7), not %2</source>
        <translation>must be a decimal number above 0 to %1 (as 2.7), not %2</translation>
    </message>
    <message>
        <source>must be a whole number from 0 to %1, not %2</source>
        <translation>must be a whole number from 0 to %1, not %2</translation>
    </message>
    <message>
        <source>must be right or left, not %1</source>
        <translation>must be right or left, not %1</translation>
    </message>
    <message>
        <source>%1: larger than %2 bytes; a design has at most %3 conditions</source>
        <translation>%1: larger than %2 bytes; a design has at most %3 conditions</translation>
    </message>
    <message>
        <source>%1: empty; a design needs a header line and one condition a line</source>
        <translation>%1: empty; a design needs a header line and one condition a line</translation>
    </message>
    <message>
        <source>no condition below the header line</source>
        <translation>no condition below the header line</translation>
    </message>
    <message>
        <source>more than %1 conditions</source>
        <translation>more than %1 conditions</translation>
    </message>
    <message>
        <source>unknown column %1; the columns are %2</source>
        <translation>unknown column %1; the columns are %2</translation>
    </message>
    <message>
        <source>column %1 given twice</source>
        <translation>column %1 given twice</translation>
    </message>
    <message>
        <source>no condition column: each condition needs a name</source>
        <translation>no condition column: each condition needs a name</translation>
    </message>
    <message>
        <source>%1 values, not one for each of the %2 columns</source>
        <translation>%1 values, not one for each of the %2 columns</translation>
    </message>
    <message>
        <source>condition %1 does not fit a screen of %2 x %3 pixels: %4</source>
        <translation>condition %1 does not fit a screen of %2 x %3 pixels: %4</translation>
    </message>
    <message>
        <source>must be 1 to 64 letters, digits, &apos;-&apos;, &apos;_&apos; or &apos;.&apos;, beginning with a letter or digit, not %1</source>
        <translation>must be 1 to 64 letters, digits, &apos;-&apos;, &apos;_&apos; or &apos;.&apos;, beginning with a letter or digit, not %1</translation>
    </message>
    <message>
        <source>%1 names an earlier condition too</source>
        <translation>%1 names an earlier condition too</translation>
    </message>
    <message>
        <source>cannot read the design %1</source>
        <translation>cannot read the design %1</translation>
    </message>
    <message>
        <source>the reference figure reaches beyond the screen</source>
        <translation>the reference figure reaches beyond the screen</translation>
    </message>
    <message>
        <source>the adjustable figure reaches beyond the screen</source>
        <translation>the adjustable figure reaches beyond the screen</translation>
    </message>
    <message>
        <source>the two figures overlap</source>
        <translation>the two figures overlap</translation>
    </message>
    <message>
        <source>guide\en.html</source>
        <extracomment>The guide in the language of the help text: guideja.html in Japanese.</extracomment>
        <translation>guide\en.html</translation>
    </message>
    <message>
        <source>the design gives condition %1 the procedure %2: give --procedure</source>
        <translation>the design gives condition %1 the procedure %2: give --procedure</translation>
    </message>
    <message>
        <source>condition %1 is a staircase: give --steps</source>
        <translation>condition %1 is a staircase: give --steps</translation>
    </message>
    <message>
        <source>condition %1 is psi: give --trials</source>
        <translation>condition %1 is psi: give --trials</translation>
    </message>
    <message>
        <source>condition %1 needs at least two levels: its lowest and highest</source>
        <translation>condition %1 needs at least two levels: its lowest and highest</translation>
    </message>
    <message>
        <source>condition %1: %2</source>
        <translation>condition %1: %2</translation>
    </message>
    <message>
        <source>must be constant, staircase, psi or empty (the session&apos;s), not %1</source>
        <translation>must be constant, staircase, psi or empty (the session&apos;s), not %1</translation>
    </message>
    <message>
        <source>this system names no data folder for PTalvik</source>
        <translation>this system names no data folder for PTalvik</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>cannot make the folder %1: %2</translation>
    </message>
    <message>
        <source>the row is kept in %1</source>
        <translation>the row is kept in %1</translation>
    </message>
    <message>
        <source>Trial %1 could not be recorded in %2: %3. Its row has been kept in %4; the session goes on</source>
        <translation>Trial %1 could not be recorded in %2: %3. Its row has been kept in %4; the session goes on</translation>
    </message>
    <message>
        <source>nor could the row be kept: %1</source>
        <translation>nor could the row be kept: %1</translation>
    </message>
    <message>
        <source>Trial %1 could not be recorded in %2: %3. Its row could not be kept anywhere else either: %4. Copy the row from the details below and add it to the record by hand</source>
        <translation>Trial %1 could not be recorded in %2: %3. Its row could not be kept anywhere else either: %4. Copy the row from the details below and add it to the record by hand</translation>
    </message>
    <message>
        <source>Rows not recorded, kept in %1: %2
</source>
        <translation>Rows not recorded, kept in %1: %2
</translation>
    </message>
    <message>
        <source>Rows not recorded and kept nowhere (each shown in its error box): %1
</source>
        <translation>Rows not recorded and kept nowhere (each shown in its error box): %1
</translation>
    </message>
    <message>
        <source>--practice does not go with a forced-choice design</source>
        <translation>--practice does not go with a forced-choice design</translation>
    </message>
    <message>
        <source>--%1 %2</source>
        <translation>--%1 %2</translation>
    </message>
    <message>
        <source>must be a whole number of 1 or more, not %1</source>
        <translation>must be a whole number of 1 or more, not %1</translation>
    </message>
    <message>
        <source>must be a whole number from %1 to %2, not %3</source>
        <translation>must be a whole number from %1 to %2, not %3</translation>
    </message>
    <message>
        <source>must be at most %1 beside a design, not %2</source>
        <translation>must be at most %1 beside a design, not %2</translation>
    </message>
    <message>
        <source>must be below the number of trials, %1</source>
        <translation>must be below the number of trials, %1</translation>
    </message>
    <message>
        <source>must be a number of centimetres from 1 to %1 in plain decimals, not %2</source>
        <translation>must be a number of centimetres from 1 to %1 in plain decimals, not %2</translation>
    </message>
    <message>
        <source>must be a number of millimetres from 1 to %1 in plain decimals, not %2</source>
        <translation>must be a number of millimetres from 1 to %1 in plain decimals, not %2</translation>
    </message>
    <message>
        <source>must be the staircase&apos;s two starts, the lower first (e.g. -20%,20%), not %1</source>
        <translation>must be the staircase&apos;s two starts, the lower first (e.g. -20%,20%), not %1</translation>
    </message>
    <message>
        <source>must give psi at least two levels, not %1</source>
        <translation>must give psi at least two levels, not %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A design&apos;s column and what is wrong with its cell: &quot;reference_side must be ...&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>ptalvik-render</name>
    <message>
        <source>line %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>not &quot;WxH N&quot;: %1</source>
        <translation>not &quot;WxH N&quot;: %1</translation>
    </message>
    <message>
        <source>--ppi must be a whole number from %1 to %2, not %3</source>
        <translation>--ppi must be a whole number from %1 to %2, not %3</translation>
    </message>
    <message>
        <source>--size must be WxH in whole pixels, not %1</source>
        <translation>--size must be WxH in whole pixels, not %1</translation>
    </message>
    <message>
        <source>--size %1 is too large: at most %2 pixels a side</source>
        <translation>--size %1 is too large: at most %2 pixels a side</translation>
    </message>
    <message>
        <source>--size must be at least 1x1, not %1</source>
        <translation>--size must be at least 1x1, not %1</translation>
    </message>
    <message>
        <source>--offset must be a whole number of pixels, not %1</source>
        <translation>--offset must be a whole number of pixels, not %1</translation>
    </message>
    <message>
        <source>--offset %1 is out of range: %2 to %3</source>
        <translation>--offset %1 is out of range: %2 to %3</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unexpected argument %1</translation>
    </message>
    <message>
        <source>--layouts takes no other option</source>
        <translation>--layouts takes no other option</translation>
    </message>
    <message>
        <source>--size WxH is required, for example --size 1920x1080</source>
        <translation>--size WxH is required, for example --size 1920x1080</translation>
    </message>
    <message>
        <source>--offset N is required, for example --offset 0</source>
        <translation>--offset N is required, for example --offset 0</translation>
    </message>
    <message>
        <source>give either -o FILE.png or --layout</source>
        <translation>give either -o FILE.png or --layout</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o needs a file name</translation>
    </message>
    <message>
        <source>cannot write the layout to standard output</source>
        <translation>cannot write the layout to standard output</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>cannot write a temporary file</source>
        <translation>cannot write a temporary file</translation>
    </message>
    <message>
        <source>--size %1x%2 is too large to allocate</source>
        <translation>--size %1x%2 is too large to allocate</translation>
    </message>
    <message>
        <source>--design and --condition go together</source>
        <translation>--design and --condition go together</translation>
    </message>
    <message>
        <source>--design needs a file name</source>
        <translation>--design needs a file name</translation>
    </message>
    <message>
        <source>Usage: ptalvik-render --size WxH --offset N [--ppi P] [--design F --condition C]
                      [--choice] -o FILE.png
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
  --choice        a forced-choice trial&apos;s scene: its line of answer keys
  --layout        print the layout and the circles as one JSON object instead
  --layouts F     print the layout for each line &quot;WxH N&quot; of F (- for standard
                  input), one JSON object a line, after checking every line
  --language L    the texts&apos; language, ja or en (default: the desktop&apos;s)
  -h, --help      show this text
  --version       show the program&apos;s version
</source>
        <translation>Usage: ptalvik-render --size WxH --offset N [--ppi P] [--design F --condition C]
                      [--choice] -o FILE.png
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
  --choice        a forced-choice trial&apos;s scene: its line of answer keys
  --layout        print the layout and the circles as one JSON object instead
  --layouts F     print the layout for each line &quot;WxH N&quot; of F (- for standard
                  input), one JSON object a line, after checking every line
  --language L    the texts&apos; language, ja or en (default: the desktop&apos;s)
  -h, --help      show this text
  --version       show the program&apos;s version
</translation>
    </message>
</context>
<context>
    <name>ptalvik-report</name>
    <message>
        <source>--format must be text, csv or json, not %1</source>
        <translation>--format must be text, csv or json, not %1</translation>
    </message>
    <message>
        <source>no record file given</source>
        <translation>no record file given</translation>
    </message>
    <message>
        <source>--%1 needs a file name</source>
        <translation>--%1 needs a file name</translation>
    </message>
    <message>
        <source>no trials that are not practice in %1</source>
        <translation>no trials that are not practice in %1</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>cannot write to standard output</translation>
    </message>
    <message>
        <source>trial</source>
        <translation>trial</translation>
    </message>
    <message>
        <source>practice trial</source>
        <translation>practice trial</translation>
    </message>
    <message>
        <source>mean and its 95% interval</source>
        <translation>mean and its 95% interval</translation>
    </message>
    <message>
        <source>right circle&apos;s diameter</source>
        <translation>right circle&apos;s diameter</translation>
    </message>
    <message>
        <source>participant</source>
        <translation>participant</translation>
    </message>
    <message>
        <source>matched left diameter (px)</source>
        <translation>matched left diameter (px)</translation>
    </message>
    <message>
        <source>Matched left diameter per participant</source>
        <translation>Matched left diameter per participant</translation>
    </message>
    <message>
        <source>session</source>
        <translation>session</translation>
    </message>
    <message>
        <source>trials</source>
        <translation>trials</translation>
    </message>
    <message>
        <source>left px</source>
        <translation>left px</translation>
    </message>
    <message>
        <source>SD px</source>
        <translation>SD px</translation>
    </message>
    <message>
        <source>right px</source>
        <translation>right px</translation>
    </message>
    <message>
        <source>illusion %</source>
        <translation>illusion %</translation>
    </message>
    <message>
        <source>SD %</source>
        <translation>SD %</translation>
    </message>
    <message>
        <source>95% CI %</source>
        <translation>95% CI %</translation>
    </message>
    <message>
        <source>below %</source>
        <translation>below %</translation>
    </message>
    <message>
        <source>above %</source>
        <translation>above %</translation>
    </message>
    <message>
        <source>mean of %1 participants</source>
        <translation>mean of %1 participants</translation>
    </message>
    <message>
        <source>(-: not defined, for a single trial or participant or none of that kind)
</source>
        <translation>(-: not defined, for a single trial or participant or none of that kind)
</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>is empty</translation>
    </message>
    <message>
        <source>is not a whole number of 0 or more</source>
        <translation>is not a whole number of 0 or more</translation>
    </message>
    <message>
        <source>is not a whole number of 1 or more</source>
        <translation>is not a whole number of 1 or more</translation>
    </message>
    <message>
        <source>is not a whole number</source>
        <translation>is not a whole number</translation>
    </message>
    <message>
        <source>is not 0 or 1</source>
        <translation>is not 0 or 1</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>is not a number</translation>
    </message>
    <message>
        <source>is neither empty nor a number</source>
        <translation>is neither empty nor a number</translation>
    </message>
    <message>
        <source>is neither empty nor a whole number</source>
        <translation>is neither empty nor a whole number</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>column %1 (%2): &apos;%3&apos; %4</source>
        <translation>column %1 (%2): &apos;%3&apos; %4</translation>
    </message>
    <message>
        <source>%1: empty file, not a PTalvik record</source>
        <translation>%1: empty file, not a PTalvik record</translation>
    </message>
    <message>
        <source>broken quoting (RFC 4180)</source>
        <translation>broken quoting (RFC 4180)</translation>
    </message>
    <message>
        <source>%1 columns, where a record has %2</source>
        <translation>%1 columns, where a record has %2</translation>
    </message>
    <message>
        <source>skipped: a row cut short (%1 of %2 columns)</source>
        <translation>skipped: a row cut short (%1 of %2 columns)</translation>
    </message>
    <message>
        <source>skipped: the last line has no line end (a row left unfinished when the recorder stopped)</source>
        <translation>skipped: the last line has no line end (a row left unfinished when the recorder stopped)</translation>
    </message>
    <message>
        <source>%1: a record with conditions among records without them (%2): report them apart</source>
        <translation>%1: a record with conditions among records without them (%2): report them apart</translation>
    </message>
    <message>
        <source>%1: a record without conditions among records with them (%2): report them apart</source>
        <translation>%1: a record without conditions among records with them (%2): report them apart</translation>
    </message>
    <message>
        <source>--merged: %1 has other columns than %2, and a record file has one header</source>
        <translation>--merged: %1 has other columns than %2, and a record file has one header</translation>
    </message>
    <message>
        <source>is not a number above 0</source>
        <translation>is not a number above 0</translation>
    </message>
    <message>
        <source>is not right or left</source>
        <translation>is not right or left</translation>
    </message>
    <message>
        <source>Matched left diameter per participant and condition</source>
        <translation>Matched left diameter per participant and condition</translation>
    </message>
    <message>
        <source>%1: condition &apos;%2&apos; with another figure than at %3 (two designs that name their conditions alike?)</source>
        <translation>%1: condition &apos;%2&apos; with another figure than at %3 (two designs that name their conditions alike?)</translation>
    </message>
    <message>
        <source>%1: not a PTalvik record (its first line is not the header %2, with or without the design&apos;s and the viewing distance&apos;s columns after it)</source>
        <translation>%1: not a PTalvik record (its first line is not the header %2, with or without the design&apos;s and the viewing distance&apos;s columns after it)</translation>
    </message>
    <message>
        <source>left mm</source>
        <translation>left mm</translation>
    </message>
    <message>
        <source>SD mm</source>
        <translation>SD mm</translation>
    </message>
    <message>
        <source>right mm</source>
        <translation>right mm</translation>
    </message>
    <message>
        <source>left deg</source>
        <translation>left deg</translation>
    </message>
    <message>
        <source>SD deg</source>
        <translation>SD deg</translation>
    </message>
    <message>
        <source>right deg</source>
        <translation>right deg</translation>
    </message>
    <message>
        <source>condition</source>
        <translation>condition</translation>
    </message>
    <message>
        <source>t test of the illusion against 0, over participants, %1: </source>
        <translation>t test of the illusion against 0, over participants, %1: </translation>
    </message>
    <message>
        <source>t test of the illusion against 0, over participants: </source>
        <translation>t test of the illusion against 0, over participants: </translation>
    </message>
    <message>
        <source>not defined with fewer than two participants
</source>
        <translation>not defined with fewer than two participants
</translation>
    </message>
    <message>
        <source>not defined: every participant&apos;s mean illusion is the same
</source>
        <translation>not defined: every participant&apos;s mean illusion is the same
</translation>
    </message>
    <message>
        <source>repeated-measures ANOVA of the illusion over the %1 conditions, %2 participants with trials in each: </source>
        <translation>repeated-measures ANOVA of the illusion over the %1 conditions, %2 participants with trials in each: </translation>
    </message>
    <message>
        <source>not defined with a single condition
</source>
        <translation>not defined with a single condition
</translation>
    </message>
    <message>
        <source>not defined with fewer than two such participants
</source>
        <translation>not defined with fewer than two such participants
</translation>
    </message>
    <message>
        <source>not defined: nothing varies beyond participant and condition
</source>
        <translation>not defined: nothing varies beyond participant and condition
</translation>
    </message>
    <message>
        <source>paired t test of the illusion, %1 against control, %2 participants with both: </source>
        <translation>paired t test of the illusion, %1 against control, %2 participants with both: </translation>
    </message>
    <message>
        <source>; difference %1 %, 95% CI %2
</source>
        <translation>; difference %1 %, 95% CI %2
</translation>
    </message>
    <message>
        <source>not defined: every participant&apos;s difference is the same
</source>
        <translation>not defined: every participant&apos;s difference is the same
</translation>
    </message>
    <message>
        <source>  --plot OUT     draw the trials per participant (and condition, each in
                 its colour), PNG or PDF by the name
</source>
        <translation>  --plot OUT     draw the trials per participant (and condition, each in
                 its colour), PNG or PDF by the name
</translation>
    </message>
    <message>
        <source>  --plot OUT     draw the trials per participant (and condition, each in
                 its colour), PNG, PDF or SVG by the name
</source>
        <translation>  --plot OUT     draw the trials per participant (and condition, each in
                 its colour), PNG, PDF or SVG by the name
</translation>
    </message>
    <message>
        <source>--plot: this build of ptalvik-report writes no SVG (its Qt has no Qt SVG): name a .png or .pdf file</source>
        <translation>--plot: this build of ptalvik-report writes no SVG (its Qt has no Qt SVG): name a .png or .pdf file</translation>
    </message>
    <message>
        <source>--plot needs a name ending in .png, .pdf or .svg, not %1</source>
        <translation>--plot needs a name ending in .png, .pdf or .svg, not %1</translation>
    </message>
    <message>
        <source>--plot needs a name ending in .png or .pdf, not %1</source>
        <translation>--plot needs a name ending in .png or .pdf, not %1</translation>
    </message>
    <message>
        <source>--plot: this build of ptalvik-report draws no plot (its Qt has no Qt Charts)</source>
        <translation>--plot: this build of ptalvik-report draws no plot (its Qt has no Qt Charts)</translation>
    </message>
    <message>
        <source>Usage: ptalvik-report [--format text|csv|json] [--merged OUT.csv]
                      [--function gauss|logistic] [--lapse L] [--bootstrap B]
                      [--bootstrap-seed S] %1FILE.csv...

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

Forced-choice records (ptalvik --procedure constant|staircase|psi) are
reported per participant, session and condition by the psychometric
function fitted to the answers: the PSE (px, as the matched diameter and
as the illusion in percent) and the JND with their 95% intervals, the
lapse rate, the deviance and its p, a staircase&apos;s mean of reversals; the
PSEs pooled over participants; and, for participants with adjustment
records too, the illusion by both methods with a paired t test.

  --format F     text (an aligned table, the default), csv or json
  --merged OUT   write every row of the inputs into one record file
%2  --function F   gauss (the cumulative Gaussian, the default) or logistic
  --lapse L      the lapse rate fixed at L (0 to 0.49); free in [0, 0.06]
                 without it
  --bootstrap B  parametric bootstrap samples for the intervals (default
                 1999, 0 for none)
  --bootstrap-seed S  their seed (default 1): the same figures each run
  --language L   the texts&apos; language, ja or en (default: the desktop&apos;s)
  -h, --help     show this text
  --version      show the program&apos;s version
</source>
        <translation>Usage: ptalvik-report [--format text|csv|json] [--merged OUT.csv]
                      [--function gauss|logistic] [--lapse L] [--bootstrap B]
                      [--bootstrap-seed S] %1FILE.csv...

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

Forced-choice records (ptalvik --procedure constant|staircase|psi) are
reported per participant, session and condition by the psychometric
function fitted to the answers: the PSE (px, as the matched diameter and
as the illusion in percent) and the JND with their 95% intervals, the
lapse rate, the deviance and its p, a staircase&apos;s mean of reversals; the
PSEs pooled over participants; and, for participants with adjustment
records too, the illusion by both methods with a paired t test.

  --format F     text (an aligned table, the default), csv or json
  --merged OUT   write every row of the inputs into one record file
%2  --function F   gauss (the cumulative Gaussian, the default) or logistic
  --lapse L      the lapse rate fixed at L (0 to 0.49); free in [0, 0.06]
                 without it
  --bootstrap B  parametric bootstrap samples for the intervals (default
                 1999, 0 for none)
  --bootstrap-seed S  their seed (default 1): the same figures each run
  --language L   the texts&apos; language, ja or en (default: the desktop&apos;s)
  -h, --help     show this text
  --version      show the program&apos;s version
</translation>
    </message>
    <message>
        <source>--function must be gauss or logistic, not %1</source>
        <translation>--function must be gauss or logistic, not %1</translation>
    </message>
    <message>
        <source>--lapse must be a number from 0 to 0.49, not %1</source>
        <translation>--lapse must be a number from 0 to 0.49, not %1</translation>
    </message>
    <message>
        <source>--bootstrap must be a whole number from 0 to 100000, not %1</source>
        <translation>--bootstrap must be a whole number from 0 to 100000, not %1</translation>
    </message>
    <message>
        <source>--bootstrap-seed must be a whole number from 0 to 4294967295, not %1</source>
        <translation>--bootstrap-seed must be a whole number from 0 to 4294967295, not %1</translation>
    </message>
    <message>
        <source>is neither empty nor a whole number of 0 or more</source>
        <translation>is neither empty nor a whole number of 0 or more</translation>
    </message>
    <message>
        <source>is not constant, staircase or psi</source>
        <translation>is not constant, staircase or psi</translation>
    </message>
    <message>
        <source>is neither empty, above nor below</source>
        <translation>is neither empty, above nor below</translation>
    </message>
    <message>
        <source>the logistic</source>
        <translation>the logistic</translation>
    </message>
    <message>
        <source>the cumulative Gaussian</source>
        <translation>the cumulative Gaussian</translation>
    </message>
    <message>
        <source>lapse rate fixed at %1</source>
        <translation>lapse rate fixed at %1</translation>
    </message>
    <message>
        <source>lapse rate free in [0, %1]</source>
        <translation>lapse rate free in [0, %1]</translation>
    </message>
    <message>
        <source>95% intervals from %1 parametric bootstrap samples (seed %2)</source>
        <translation>95% intervals from %1 parametric bootstrap samples (seed %2)</translation>
    </message>
    <message>
        <source>no bootstrap intervals</source>
        <translation>no bootstrap intervals</translation>
    </message>
    <message>
        <source>Forced choice: P(adjustable judged larger) = lapse + (1 - 2 lapse) F((x - PSE) / sigma), F %1, %2, by maximum likelihood; x and the PSE in px of radius, adjustable minus reference; %3.
</source>
        <translation>Forced choice: P(adjustable judged larger) = lapse + (1 - 2 lapse) F((x - PSE) / sigma), F %1, %2, by maximum likelihood; x and the PSE in px of radius, adjustable minus reference; %3.
</translation>
    </message>
    <message>
        <source>procedure</source>
        <translation>procedure</translation>
    </message>
    <message>
        <source>levels</source>
        <translation>levels</translation>
    </message>
    <message>
        <source>PSE px</source>
        <translation>PSE px</translation>
    </message>
    <message>
        <source>95% CI px</source>
        <translation>95% CI px</translation>
    </message>
    <message>
        <source>matched px</source>
        <translation>matched px</translation>
    </message>
    <message>
        <source>JND px</source>
        <translation>JND px</translation>
    </message>
    <message>
        <source>lapse</source>
        <translation>lapse</translation>
    </message>
    <message>
        <source>deviance</source>
        <translation>deviance</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>reversals</source>
        <translation>reversals</translation>
    </message>
    <message>
        <source>mean px</source>
        <translation>mean px</translation>
    </message>
    <message>
        <source>over %1 participants%2: PSE %3 px, 95% CI %4; illusion %5 %, 95% CI %6; t test of the illusion against 0: </source>
        <translation>over %1 participants%2: PSE %3 px, 95% CI %4; illusion %5 %, 95% CI %6; t test of the illusion against 0: </translation>
    </message>
    <message>
        <source>not defined</source>
        <translation>not defined</translation>
    </message>
    <message>
        <source>adjustment %</source>
        <translation>adjustment %</translation>
    </message>
    <message>
        <source>forced choice %</source>
        <translation>forced choice %</translation>
    </message>
    <message>
        <source>difference %</source>
        <translation>difference %</translation>
    </message>
    <message>
        <source>paired t test of the illusion, forced choice minus adjustment, %1 participants with both%2: </source>
        <translation>paired t test of the illusion, forced choice minus adjustment, %1 participants with both%2: </translation>
    </message>
    <message>
        <source>; difference %1 %, 95% CI %2</source>
        <translation>; difference %1 %, 95% CI %2</translation>
    </message>
    <message>
        <source>not defined with fewer than two such participants or no spread</source>
        <translation>not defined with fewer than two such participants or no spread</translation>
    </message>
    <message>
        <source>test_offset %1 or a diameter (%2, %3) beyond any screen</source>
        <translation>test_offset %1 or a diameter (%2, %3) beyond any screen</translation>
    </message>
    <message>
        <source>test_offset %1 does not match the diameters %2 (adjustable) and %3 (reference), which differ by twice the test offset</source>
        <translation>test_offset %1 does not match the diameters %2 (adjustable) and %3 (reference), which differ by twice the test offset</translation>
    </message>
    <message>
        <source>staircase &apos;%1&apos; where the procedure is %2 (above or below in a staircase, empty otherwise)</source>
        <translation>staircase &apos;%1&apos; where the procedure is %2 (above or below in a staircase, empty otherwise)</translation>
    </message>
    <message>
        <source>no fit: answers at fewer than two levels</source>
        <translation>no fit: answers at fewer than two levels</translation>
    </message>
    <message>
        <source>no fit: every answer the same</source>
        <translation>no fit: every answer the same</translation>
    </message>
    <message>
        <source>no fit: the answers are all one way below a level and all the other above it, so the slope is not defined</source>
        <translation>no fit: the answers are all one way below a level and all the other above it, so the slope is not defined</translation>
    </message>
    <message>
        <source>no fit: the likelihood has no maximum to find</source>
        <translation>no fit: the likelihood has no maximum to find</translation>
    </message>
    <message>
        <source>a row of an adjustment record in a forced-choice record: a record file holds one kind</source>
        <translation>a row of an adjustment record in a forced-choice record: a record file holds one kind</translation>
    </message>
    <message>
        <source>a row of a forced-choice record in an adjustment record: a record file holds one kind</source>
        <translation>a row of a forced-choice record in an adjustment record: a record file holds one kind</translation>
    </message>
    <message>
        <source>fit</source>
        <translation>fit</translation>
    </message>
    <message>
        <source>PSE, 95% CI</source>
        <translation>PSE, 95% CI</translation>
    </message>
    <message>
        <source>answers (area: trials)</source>
        <translation>answers (area: trials)</translation>
    </message>
    <message>
        <source>test offset (px of radius)</source>
        <translation>test offset (px of radius)</translation>
    </message>
    <message>
        <source>P(adjustable larger)</source>
        <translation>P(adjustable larger)</translation>
    </message>
    <message>
        <source>reversal</source>
        <translation>reversal</translation>
    </message>
    <message>
        <source>psi estimate of the PSE</source>
        <translation>psi estimate of the PSE</translation>
    </message>
    <message>
        <source>level shown</source>
        <translation>level shown</translation>
    </message>
    <message>
        <source>test offset (px)</source>
        <translation>test offset (px)</translation>
    </message>
    <message>
        <source>note: the 95% intervals of %1 sessions are too narrow: in 1000 simulated sessions they held the true PSE in only %2 % of them (docs/forced-choice.md)
</source>
        <translation>note: the 95% intervals of %1 sessions are too narrow: in 1000 simulated sessions they held the true PSE in only %2 % of them (docs/forced-choice.md)
</translation>
    </message>
    <message>
        <source>adjustment px</source>
        <translation>adjustment px</translation>
    </message>
    <message>
        <source>forced choice px</source>
        <translation>forced choice px</translation>
    </message>
    <message>
        <source>
Method comparison: the PSE by adjustment (the mean of the trials) and by forced choice (fitted over the sessions), as the matched diameter and as the illusion:
</source>
        <translation>
Method comparison: the PSE by adjustment (the mean of the trials) and by forced choice (fitted over the sessions), as the matched diameter and as the illusion:
</translation>
    </message>
    <message>
        <source>is neither empty nor a whole number of 1 or more</source>
        <translation>is neither empty nor a whole number of 1 or more</translation>
    </message>
    <message>
        <source>stop_reversals &apos;%1&apos; and stop_max_trials &apos;%2&apos; where the procedure is %3 (both given in a staircase, both empty otherwise)</source>
        <translation>stop_reversals &apos;%1&apos; and stop_max_trials &apos;%2&apos; where the procedure is %3 (both given in a staircase, both empty otherwise)</translation>
    </message>
</context>
<context>
    <name>ptalvik-results</name>
    <message>
        <source>Usage: ptalvik-results [FOLDER | FILE.csv...]

Shows a class&apos;s figures in a window, as ptalvik-report computes them: per
participant and session (and condition), the class&apos;s pooled rows with
their tests, and the plot. A folder is read as the class&apos;s record files
(every .csv in it) and watched: rows written into it appear within
seconds. Without a folder or file, the folder opened last.

  --language L   the texts&apos; language, ja or en (default: the desktop&apos;s)
  -h, --help     show this text
  --version      show the program&apos;s version
</source>
        <translation>Usage: ptalvik-results [FOLDER | FILE.csv...]

Shows a class&apos;s figures in a window, as ptalvik-report computes them: per
participant and session (and condition), the class&apos;s pooled rows with
their tests, and the plot. A folder is read as the class&apos;s record files
(every .csv in it) and watched: rows written into it appear within
seconds. Without a folder or file, the folder opened last.

  --language L   the texts&apos; language, ja or en (default: the desktop&apos;s)
  -h, --help     show this text
  --version      show the program&apos;s version
</translation>
    </message>
</context>
<context>
    <name>results::PlotScreen</name>
    <message>
        <source>PTalvik Results: plot</source>
        <translation>PTalvik Results: plot</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Plot</translation>
    </message>
</context>
<context>
    <name>results::PlotView</name>
    <message>
        <source>Plot</source>
        <translation>Plot</translation>
    </message>
    <message>
        <source>Each trial&apos;s matched left diameter per participant, with the mean and its 95% interval</source>
        <translation>Each trial&apos;s matched left diameter per participant, with the mean and its 95% interval</translation>
    </message>
    <message>
        <source>No trials yet</source>
        <translation>No trials yet</translation>
    </message>
</context>
<context>
    <name>results::ProblemsModel</name>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Reason</translation>
    </message>
</context>
<context>
    <name>results::ResultsWindow</name>
    <message>
        <source>Save Table</source>
        <translation>Save Table</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Save Merged Class File</source>
        <translation>Save Merged Class File</translation>
    </message>
    <message>
        <source>Record files (*.csv)</source>
        <translation>Record files (*.csv)</translation>
    </message>
    <message>
        <source>%1 files (*.%2)</source>
        <translation>%1 files (*.%2)</translation>
    </message>
    <message>
        <source>Save Plot</source>
        <translation>Save Plot</translation>
    </message>
    <message>
        <source>Choose a class&apos;s folder with File, Open Folder.</source>
        <translation>Choose a class&apos;s folder with File, Open Folder.</translation>
    </message>
    <message>
        <source>PTalvik Results: %1</source>
        <translation>PTalvik Results: %1</translation>
    </message>
    <message>
        <source>&amp;Not shown (%1)</source>
        <translation>&amp;Not shown (%1)</translation>
    </message>
    <message>
        <source>no record file to merge</source>
        <translation>no record file to merge</translation>
    </message>
    <message>
        <source>%1 has other columns than %2, and a record file has one header</source>
        <translation>%1 has other columns than %2, and a record file has one header</translation>
    </message>
    <message>
        <source>a plot is saved as %1, not %2</source>
        <translation>a plot is saved as %1, not %2</translation>
    </message>
    <message>
        <source>no trials to plot yet</source>
        <translation>no trials to plot yet</translation>
    </message>
    <message>
        <source>Open a Class&apos;s Folder</source>
        <translation>Open a Class&apos;s Folder</translation>
    </message>
    <message>
        <source>Open Record Files</source>
        <translation>Open Record Files</translation>
    </message>
    <message>
        <source>Record files (*.csv);;All files (*)</source>
        <translation>Record files (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Saved %1</translation>
    </message>
    <message>
        <source>%1 record files, %2 trials, %3 forced-choice answers; read at %4</source>
        <translation>%1 record files, %2 trials, %3 forced-choice answers; read at %4</translation>
    </message>
    <message>
        <source>%1 record files, %2 trials; read at %3</source>
        <translation>%1 record files, %2 trials; read at %3</translation>
    </message>
</context>
</TS>
