<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>About</name>
    <message>
        <source>The size-contrast illusion of circles, for lessons and experiments on perception.</source>
        <translation>円の大きさの対比錯視を、知覚の授業と実験のために示します。</translation>
    </message>
    <message>
        <source>PTalvik is free software: you can pass it on and change it under the terms of the GNU General Public License as published by the Free Software Foundation, version 3 of the License or (at your option) any later version. It comes with no warranty.</source>
        <translation>PTalvik はフリーソフトウェアです。フリーソフトウェア財団が公表した GNU 一般公衆利用許諾書（GNU General Public License）の第 3 版、または（お好みで）それ以降の版の条件の下で、再配布や改変ができます。保証は一切ありません。</translation>
    </message>
    <message>
        <source>Built with:</source>
        <translation>使用しているライブラリー:</translation>
    </message>
    <message>
        <source>Qt %1</source>
        <translation>Qt %1</translation>
    </message>
    <message>
        <source>GNU Lesser General Public License version 3, or GNU General Public License version 2 or later</source>
        <translation>GNU 劣等一般公衆利用許諾書（LGPL）第 3 版、または GNU 一般公衆利用許諾書（GPL）第 2 版以降</translation>
    </message>
    <message>
        <source>Qt Charts %1 (the plot of the report and the results window)</source>
        <translation>Qt Charts %1（レポートと結果ウィンドウのグラフ）</translation>
    </message>
    <message>
        <source>GNU General Public License version 3</source>
        <translation>GNU 一般公衆利用許諾書（GPL）第 3 版</translation>
    </message>
    <message>
        <source>Boost %1 (Boost.Math, Boost.Multiprecision)</source>
        <translation>Boost %1（Boost.Math、Boost.Multiprecision）</translation>
    </message>
    <message>
        <source>Boost Software License 1.0</source>
        <translation>Boost Software License 1.0</translation>
    </message>
    <message>
        <source>The full texts of the licences: %1</source>
        <translation>ライセンスの全文: %1</translation>
    </message>
    <message>
        <source>About PTalvik</source>
        <translation>PTalvik について</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>ClassFolder</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>読めません: %1</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Teacher&apos;s guide</source>
        <translation>教員向けガイド</translation>
    </message>
    <message>
        <source>The teacher&apos;s guide is not installed. It belongs in one of these folders:
%1</source>
        <translation>教員向けガイドがインストールされていません。次のいずれかのフォルダーにあるはずです:
%1</translation>
    </message>
    <message>
        <source>No program on this computer opened the teacher&apos;s guide. Open it in a web browser:
%1</source>
        <translation>このコンピューターでは、教員向けガイドを開くプログラムが見つかりませんでした。Web ブラウザーで開いてください:
%1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Teacher&apos;s guide</source>
        <translation>教員向けガイド(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;About PTalvik</source>
        <translation>PTalvik について(&amp;A)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abo&amp;ut</source>
        <translation>PTalvik について(&amp;U)</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>%1 must be one of %2, not &apos;%3&apos;</source>
        <translation>%1 は %2 のいずれかにしてください（&apos;%3&apos; ではなく）</translation>
    </message>
    <message>
        <source>--language needs a value</source>
        <translation>--language には値が必要です</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>不明なオプション &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>不明なオプション: %1</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; の後に値がありません</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; に値は付けられません</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直す(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>詳細を表示...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>詳細を隠す...</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
</context>
<context>
    <name>ResultsColumns</name>
    <message>
        <source>Row</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Participant</source>
        <translation>参加者</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>条件</translation>
    </message>
    <message>
        <source>Trials</source>
        <translation>試行数</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>参加者数</translation>
    </message>
    <message>
        <source>Left diameter (px)</source>
        <translation>左円の直径（px）</translation>
    </message>
    <message>
        <source>SD left (px)</source>
        <translation>左円の SD（px）</translation>
    </message>
    <message>
        <source>Right diameter (px)</source>
        <translation>右円の直径（px）</translation>
    </message>
    <message>
        <source>Illusion (%)</source>
        <translation>錯視量（%）</translation>
    </message>
    <message>
        <source>SD illusion (%)</source>
        <translation>錯視量の SD（%）</translation>
    </message>
    <message>
        <source>95% CI low (%)</source>
        <translation>95% 信頼区間の下限（%）</translation>
    </message>
    <message>
        <source>95% CI high (%)</source>
        <translation>95% 信頼区間の上限（%）</translation>
    </message>
    <message>
        <source>Started smaller (%)</source>
        <translation>上昇系列（%）</translation>
    </message>
    <message>
        <source>Started larger (%)</source>
        <translation>下降系列（%）</translation>
    </message>
    <message>
        <source>Left diameter (mm)</source>
        <translation>左円の直径（mm）</translation>
    </message>
    <message>
        <source>SD left (mm)</source>
        <translation>左円の SD（mm）</translation>
    </message>
    <message>
        <source>Right diameter (mm)</source>
        <translation>右円の直径（mm）</translation>
    </message>
    <message>
        <source>Left diameter (deg)</source>
        <translation>左円の直径（度）</translation>
    </message>
    <message>
        <source>SD left (deg)</source>
        <translation>左円の SD（度）</translation>
    </message>
    <message>
        <source>Right diameter (deg)</source>
        <translation>右円の直径（度）</translation>
    </message>
    <message>
        <source>t</source>
        <translation>t</translation>
    </message>
    <message>
        <source>df</source>
        <translation>自由度</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>条件数</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>df conditions</source>
        <translation>自由度（条件）</translation>
    </message>
    <message>
        <source>df error</source>
        <translation>自由度（誤差）</translation>
    </message>
    <message>
        <source>Against</source>
        <translation>比較対象</translation>
    </message>
    <message>
        <source>Difference (%)</source>
        <translation>差（%）</translation>
    </message>
    <message>
        <source>SD difference (%)</source>
        <translation>差の SD（%）</translation>
    </message>
    <message>
        <source>Difference 95% CI low (%)</source>
        <translation>差の 95% 信頼区間の下限（%）</translation>
    </message>
    <message>
        <source>Difference 95% CI high (%)</source>
        <translation>差の 95% 信頼区間の上限（%）</translation>
    </message>
    <message>
        <source>Pooled</source>
        <translation>全体</translation>
    </message>
    <message>
        <source>ANOVA</source>
        <translation>分散分析</translation>
    </message>
    <message>
        <source>Paired t</source>
        <translation>対応のある t 検定</translation>
    </message>
    <message>
        <source>Procedure</source>
        <translation>手続き</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>水準数</translation>
    </message>
    <message>
        <source>PSE (px)</source>
        <translation>PSE（px）</translation>
    </message>
    <message>
        <source>PSE 95% CI low (px)</source>
        <translation>PSE の 95% 信頼区間の下限（px）</translation>
    </message>
    <message>
        <source>PSE 95% CI high (px)</source>
        <translation>PSE の 95% 信頼区間の上限（px）</translation>
    </message>
    <message>
        <source>SD PSE (px)</source>
        <translation>PSE の SD（px）</translation>
    </message>
    <message>
        <source>Matched diameter (px)</source>
        <translation>一致直径（px）</translation>
    </message>
    <message>
        <source>Reference diameter (px)</source>
        <translation>基準の円の直径（px）</translation>
    </message>
    <message>
        <source>Sigma (px)</source>
        <translation>シグマ（px）</translation>
    </message>
    <message>
        <source>JND (px)</source>
        <translation>JND（px）</translation>
    </message>
    <message>
        <source>JND 95% CI low (px)</source>
        <translation>JND の 95% 信頼区間の下限（px）</translation>
    </message>
    <message>
        <source>JND 95% CI high (px)</source>
        <translation>JND の 95% 信頼区間の上限（px）</translation>
    </message>
    <message>
        <source>Lapse rate</source>
        <translation>ラプス率</translation>
    </message>
    <message>
        <source>Deviance</source>
        <translation>逸脱度</translation>
    </message>
    <message>
        <source>Deviance p</source>
        <translation>逸脱度の p</translation>
    </message>
    <message>
        <source>Bootstrap samples</source>
        <translation>ブートストラップ標本数</translation>
    </message>
    <message>
        <source>Reversals</source>
        <translation>反転数</translation>
    </message>
    <message>
        <source>Mean of reversals (px)</source>
        <translation>反転点の平均（px）</translation>
    </message>
    <message>
        <source>Psi PSE (px)</source>
        <translation>psi 法の PSE（px）</translation>
    </message>
    <message>
        <source>Without a fit</source>
        <translation>当てはめなし</translation>
    </message>
    <message>
        <source>Illusion by adjustment (%)</source>
        <translation>調整法による錯視量（%）</translation>
    </message>
    <message>
        <source>Illusion by forced choice (%)</source>
        <translation>強制選択による錯視量（%）</translation>
    </message>
    <message>
        <source>Forced choice</source>
        <translation>強制選択</translation>
    </message>
    <message>
        <source>Forced choice, pooled</source>
        <translation>強制選択、全体</translation>
    </message>
    <message>
        <source>Both methods</source>
        <translation>両方の方法</translation>
    </message>
    <message>
        <source>Methods, paired t</source>
        <translation>方法間の対応のある t 検定</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>PTalvik Results</source>
        <translation>PTalvik 結果</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>The figures per participant and session, then the class&apos;s</source>
        <translation>参加者とセッションごとの値、続いてクラス全体の値</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>&amp;Not shown</source>
        <translation>表示できなかったもの(&amp;N)</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>What could not be read: file, line and reason</source>
        <translation>読めなかったもの: ファイル、行、理由</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Open Folder…</source>
        <translation>フォルダーを開く(&amp;O)…</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Open &amp;Files…</source>
        <translation>ファイルを開く(&amp;F)…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>Save &amp;Table…</source>
        <translation>表を保存(&amp;T)…</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;Merged Class File…</source>
        <translation>クラスをまとめた記録ファイルを保存(&amp;M)…</translation>
    </message>
    <message>
        <source>Save &amp;Plot…</source>
        <translation>グラフを保存(&amp;P)…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Copy Table</source>
        <translation>表をコピー(&amp;C)</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Full Screen Plot</source>
        <translation>グラフを全画面で表示(&amp;F)</translation>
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
        <translation>PTalvik: 新しいセッション</translation>
    </message>
    <message>
        <source>A new session</source>
        <translation>新しいセッション</translation>
    </message>
    <message>
        <source>&amp;Participant:</source>
        <translation>参加者(&amp;P):</translation>
    </message>
    <message>
        <source>Participant</source>
        <translation>参加者</translation>
    </message>
    <message>
        <source>who takes part: a name or a code, as P01</source>
        <translation>参加する人の名前か番号（例: P01）</translation>
    </message>
    <message>
        <source>Participant: message</source>
        <translation>参加者: メッセージ</translation>
    </message>
    <message>
        <source>&amp;Session:</source>
        <translation>セッション(&amp;S):</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Session: message</source>
        <translation>セッション: メッセージ</translation>
    </message>
    <message>
        <source>Results &amp;folder:</source>
        <translation>結果フォルダー(&amp;F):</translation>
    </message>
    <message>
        <source>Results folder</source>
        <translation>結果フォルダー</translation>
    </message>
    <message>
        <source>&amp;Browse…</source>
        <translation>参照(&amp;B)…</translation>
    </message>
    <message>
        <source>Choose the results folder</source>
        <translation>結果フォルダーを選ぶ</translation>
    </message>
    <message>
        <source>Results folder: message</source>
        <translation>結果フォルダー: メッセージ</translation>
    </message>
    <message>
        <source>&amp;Trials:</source>
        <translation>試行数(&amp;T):</translation>
    </message>
    <message>
        <source>Number of trials</source>
        <translation>試行数</translation>
    </message>
    <message>
        <source>as many as the participant runs</source>
        <translation>参加者が続けるだけ</translation>
    </message>
    <message>
        <source>Number of trials: message</source>
        <translation>試行数: メッセージ</translation>
    </message>
    <message>
        <source>Practice tria&amp;ls:</source>
        <translation>練習試行数(&amp;L):</translation>
    </message>
    <message>
        <source>Practice trials</source>
        <translation>練習試行数</translation>
    </message>
    <message>
        <source>Practice trials: message</source>
        <translation>練習試行数: メッセージ</translation>
    </message>
    <message>
        <source>&amp;Random starts, below and above the right circle in turn</source>
        <translation>ランダムな開始位置（右の円より小さい側と大きい側を交互に）(&amp;R)</translation>
    </message>
    <message>
        <source>Random starts</source>
        <translation>ランダムな開始位置</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>シード(&amp;E):</translation>
    </message>
    <message>
        <source>Seed of the random starts</source>
        <translation>ランダムな開始位置のシード</translation>
    </message>
    <message>
        <source>from the clock</source>
        <translation>時刻から</translation>
    </message>
    <message>
        <source>Seed of the random starts: message</source>
        <translation>ランダムな開始位置のシード: メッセージ</translation>
    </message>
    <message>
        <source>&amp;Design file:</source>
        <translation>デザインファイル(&amp;D):</translation>
    </message>
    <message>
        <source>Design file</source>
        <translation>デザインファイル</translation>
    </message>
    <message>
        <source>none: the figure alone</source>
        <translation>なし: 図形のみ</translation>
    </message>
    <message>
        <source>Br&amp;owse…</source>
        <translation>参照(&amp;O)…</translation>
    </message>
    <message>
        <source>Choose a design file</source>
        <translation>デザインファイルを選ぶ</translation>
    </message>
    <message>
        <source>Design file: message</source>
        <translation>デザインファイル: メッセージ</translation>
    </message>
    <message>
        <source>Repet&amp;itions:</source>
        <translation>繰り返し(&amp;I):</translation>
    </message>
    <message>
        <source>Repetitions of each condition</source>
        <translation>各条件の繰り返し回数</translation>
    </message>
    <message>
        <source>1: each condition once</source>
        <translation>1: 各条件を 1 回</translation>
    </message>
    <message>
        <source>Repetitions of each condition: message</source>
        <translation>各条件の繰り返し回数: メッセージ</translation>
    </message>
    <message>
        <source>&amp;Viewing distance (cm):</source>
        <translation>視距離 (cm)(&amp;V):</translation>
    </message>
    <message>
        <source>Viewing distance in centimetres</source>
        <translation>視距離（センチメートル）</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>記録しない</translation>
    </message>
    <message>
        <source>Viewing distance in centimetres: message</source>
        <translation>視距離（センチメートル）: メッセージ</translation>
    </message>
    <message>
        <source>Screen &amp;width (mm):</source>
        <translation>画面の幅 (mm)(&amp;W):</translation>
    </message>
    <message>
        <source>Screen width in millimetres</source>
        <translation>画面の幅（ミリメートル）</translation>
    </message>
    <message>
        <source>as the screen reports</source>
        <translation>画面の報告どおり</translation>
    </message>
    <message>
        <source>Screen width in millimetres: message</source>
        <translation>画面の幅（ミリメートル）: メッセージ</translation>
    </message>
    <message>
        <source>Record file:</source>
        <translation>記録ファイル:</translation>
    </message>
    <message>
        <source>Record file</source>
        <translation>記録ファイル</translation>
    </message>
    <message>
        <source>St&amp;art</source>
        <translation>開始(&amp;A)</translation>
    </message>
    <message>
        <source>Start the session</source>
        <translation>セッションを始める</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Measured b&amp;y:</source>
        <translation>測定法(&amp;Y):</translation>
    </message>
    <message>
        <source>Procedure</source>
        <translation>手続き</translation>
    </message>
    <message>
        <source>adjustment: N and M, then Show</source>
        <translation>調整法: N と M、それから Show</translation>
    </message>
    <message>
        <source>forced choice: constant stimuli</source>
        <translation>強制選択: 恒常法</translation>
    </message>
    <message>
        <source>forced choice: staircase</source>
        <translation>強制選択: 階段法</translation>
    </message>
    <message>
        <source>forced choice: psi</source>
        <translation>強制選択: psi 法</translation>
    </message>
    <message>
        <source>Forced choice: the Left or Right arrow key says which central circle looks larger</source>
        <translation>強制選択: 左右どちらの中心円が大きく見えるかを ← キーか → キーで答えます</translation>
    </message>
    <message>
        <source>Levels of the ad&amp;justable circle:</source>
        <translation>調整する円の水準(&amp;J):</translation>
    </message>
    <message>
        <source>Levels of the adjustable circle</source>
        <translation>調整する円の水準</translation>
    </message>
    <message>
        <source>Levels of the adjustable circle: message</source>
        <translation>調整する円の水準: メッセージ</translation>
    </message>
    <message>
        <source>Step si&amp;zes:</source>
        <translation>ステップ幅(&amp;Z):</translation>
    </message>
    <message>
        <source>Step sizes</source>
        <translation>ステップ幅</translation>
    </message>
    <message>
        <source>Step sizes: message</source>
        <translation>ステップ幅: メッセージ</translation>
    </message>
    <message>
        <source>Reversals before stoppin&amp;g:</source>
        <translation>終了までの反転数(&amp;G):</translation>
    </message>
    <message>
        <source>Reversals of each staircase</source>
        <translation>各階段の反転数</translation>
    </message>
    <message>
        <source>Reversals of each staircase: message</source>
        <translation>各階段の反転数: メッセージ</translation>
    </message>
    <message>
        <source>&amp;Most trials:</source>
        <translation>最大試行数(&amp;M):</translation>
    </message>
    <message>
        <source>Most trials of the staircases</source>
        <translation>階段法の最大試行数</translation>
    </message>
    <message>
        <source>Most trials of the staircases: message</source>
        <translation>階段法の最大試行数: メッセージ</translation>
    </message>
    <message>
        <source>Bla&amp;nk between trials (ms):</source>
        <translation>試行間の空白 (ms)(&amp;N):</translation>
    </message>
    <message>
        <source>Blank between trials in milliseconds</source>
        <translation>試行間の空白（ミリ秒）</translation>
    </message>
    <message>
        <source>Blank between trials in milliseconds: message</source>
        <translation>試行間の空白（ミリ秒）: メッセージ</translation>
    </message>
    <message>
        <source>Brea&amp;k every (trials):</source>
        <translation>休憩の間隔（試行数）(&amp;K):</translation>
    </message>
    <message>
        <source>Pause after every so many trials</source>
        <translation>何試行ごとに休憩するか</translation>
    </message>
    <message>
        <source>no pause</source>
        <translation>休憩なし</translation>
    </message>
    <message>
        <source>Pause after every so many trials: message</source>
        <translation>何試行ごとに休憩するか: メッセージ</translation>
    </message>
    <message>
        <source>E&amp;xposure (ms):</source>
        <translation>提示時間 (ms)(&amp;X):</translation>
    </message>
    <message>
        <source>Exposure in milliseconds</source>
        <translation>提示時間（ミリ秒）</translation>
    </message>
    <message>
        <source>until the answer</source>
        <translation>回答まで</translation>
    </message>
    <message>
        <source>Exposure in milliseconds: message</source>
        <translation>提示時間（ミリ秒）: メッセージ</translation>
    </message>
    <message>
        <source>needed: as -6:6:2, -20%:20%:5% or -5,5</source>
        <translation>必須: 例: -6:6:2、-20%:20%:5%、-5,5</translation>
    </message>
    <message>
        <source>needed: as 4,2,1 or 4,2/2,1</source>
        <translation>必須: 例: 4,2,1 か 4,2/2,1</translation>
    </message>
</context>
<context>
    <name>SummaryWindow</name>
    <message>
        <source>PTalvik: the session&apos;s summary</source>
        <translation>PTalvik: セッションの要約</translation>
    </message>
    <message>
        <source>The session&apos;s summary</source>
        <translation>セッションの要約</translation>
    </message>
    <message>
        <source>The session is over. Its summary:</source>
        <translation>セッションが終わりました。その要約:</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>要約</translation>
    </message>
    <message>
        <source>About the results window</source>
        <translation>結果ウィンドウについて</translation>
    </message>
    <message>
        <source>&amp;Open the results window</source>
        <translation>結果ウィンドウを開く(&amp;O)</translation>
    </message>
    <message>
        <source>Open the results window on the folder</source>
        <translation>このフォルダーで結果ウィンドウを開く</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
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
    <message>
        <source>Left arrow --&gt; the left central circle looks larger;  Right arrow --&gt; the right one      </source>
        <translation>キー← --&gt; 左が大きい;  キー→ --&gt; 右が大きい      </translation>
    </message>
    <message>
        <source>A pause: press GO to go on</source>
        <translation>休憩です: 続けるには GO を押して下さい</translation>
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
        <translation>左が大きい</translation>
    </message>
    <message>
        <source>Right larger</source>
        <translation>右が大きい</translation>
    </message>
</context>
<context>
    <name>lab::SessionDialog</name>
    <message>
        <source>Choose the folder the records go in.</source>
        <translation>記録を入れるフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>%1 (there already: the new rows are added to it)</source>
        <translation>%1（既にあります: 新しい行はここに追加されます）</translation>
    </message>
    <message>
        <source>%1 (new)</source>
        <translation>%1（新規）</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made here: choose another.</source>
        <translation>ここにはフォルダー %1 を作れません: 別のフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>The results folder</source>
        <translation>結果フォルダー</translation>
    </message>
    <message>
        <source>A design file</source>
        <translation>デザインファイル</translation>
    </message>
    <message>
        <source>Design files (*.csv);;All files (*)</source>
        <translation>デザインファイル (*.csv);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>needed: psi&apos;s number of trials</source>
        <translation>必須: psi 法の試行数</translation>
    </message>
    <message>
        <source>1: each level once</source>
        <translation>1: 各水準を 1 回</translation>
    </message>
    <message>
        <source>The design gives condition %1 the procedure %2: choose a forced choice under Measured by.</source>
        <translation>デザインは条件 %1 に手続き %2 を指定しています: ［測定法］で強制選択を選んでください。</translation>
    </message>
    <message>
        <source>Condition %1 is a staircase: give its step sizes.</source>
        <translation>条件 %1 は階段法です: ステップ幅を入力してください。</translation>
    </message>
    <message>
        <source>Condition %1 is psi: give its number of trials.</source>
        <translation>条件 %1 は psi 法です: 試行数を入力してください。</translation>
    </message>
    <message>
        <source>Condition %1 needs at least two levels: its lowest and highest.</source>
        <translation>条件 %1 には少なくとも 2 つの水準（最小と最大）が必要です。</translation>
    </message>
</context>
<context>
    <name>lab::SummaryWindow</name>
    <message>
        <source>The results window (ptalvik-results) is not in %1, so it cannot be opened from here. The record is in %2.</source>
        <translation>結果ウィンドウ（ptalvik-results）が %1 にないため、ここからは開けません。記録は %2 にあります。</translation>
    </message>
    <message>
        <source>The record is in %1.</source>
        <translation>記録は %1 にあります。</translation>
    </message>
    <message>
        <source>The results window (%1) could not be started.</source>
        <translation>結果ウィンドウ（%1）を起動できませんでした。</translation>
    </message>
</context>
<context>
    <name>ptalvik</name>
    <message>
        <source> (see --help)</source>
        <translation>（--help を参照）</translation>
    </message>
    <message>
        <source>--%1 given more than once</source>
        <translation>--%1 が 2 回以上指定されています</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>the disk took only part of it</source>
        <translation>ディスクに一部しか書き込めませんでした</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 を読めません: %2</translation>
    </message>
    <message>
        <source>cannot write to %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>%1 is not a PTalvik record file of these columns: its first line is not the header %2</source>
        <translation>%1 はこの列構成の PTalvik 記録ファイルではありません: 1 行目がヘッダー行 %2 ではありません</translation>
    </message>
    <message>
        <source>%1 is a directory</source>
        <translation>%1 はフォルダーです</translation>
    </message>
    <message>
        <source>cannot open %1 for appending: %2</source>
        <translation>%1 を追記用に開けません: %2</translation>
    </message>
    <message>
        <source>the file has been removed or replaced</source>
        <translation>ファイルが削除されたか、置き換えられました</translation>
    </message>
    <message>
        <source>the file is no longer writable (%1)</source>
        <translation>ファイルに書き込めなくなりました（%1）</translation>
    </message>
    <message>
        <source>trial %1 could not be recorded in %2: %3. Its row, to add by hand:</source>
        <translation>試行 %1 を %2 に記録できませんでした: %3。手で書き加えるためのその行:</translation>
    </message>
    <message>
        <source>Rows recorded in %1: %2 of %3
</source>
        <translation>%1 に記録した行: %3 行中 %2 行
</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>不明なオプション %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>余分な引数 %1</translation>
    </message>
    <message>
        <source>--%1 takes no value</source>
        <translation>--%1 に値は付けられません</translation>
    </message>
    <message>
        <source>--%1 needs a value</source>
        <translation>--%1 には値が必要です</translation>
    </message>
    <message>
        <source>--participant needs --record FILE.csv</source>
        <translation>--participant には --record FILE.csv が必要です</translation>
    </message>
    <message>
        <source>--record needs --participant ID</source>
        <translation>--record には --participant ID が必要です</translation>
    </message>
    <message>
        <source>--%1 needs --record FILE.csv</source>
        <translation>--%1 には --record FILE.csv が必要です</translation>
    </message>
    <message>
        <source>--record needs a file name</source>
        <translation>--record にはファイル名が必要です</translation>
    </message>
    <message>
        <source>--practice %1 must be below --trials %2</source>
        <translation>--practice %1 は --trials %2 より小さくしてください</translation>
    </message>
    <message>
        <source>--start must be &apos;random&apos;, not %1</source>
        <translation>--start は &apos;random&apos; にしてください（%1 ではなく）</translation>
    </message>
    <message>
        <source>%1: mean %2 px, SD n/a
</source>
        <translation>%1: 平均 %2 px、SD なし（1 試行のみ）
</translation>
    </message>
    <message>
        <source>%1: mean %2 px, SD %3 px
</source>
        <translation>%1: 平均 %2 px、SD %3 px
</translation>
    </message>
    <message>
        <source>Trials: %1 (practice trials not counted: %2)
</source>
        <translation>試行数: %1（数えない練習試行: %2）
</translation>
    </message>
    <message>
        <source>Left diameter</source>
        <translation>左円の直径</translation>
    </message>
    <message>
        <source>Right diameter</source>
        <translation>右円の直径</translation>
    </message>
    <message>
        <source>Illusion: %1 % ((right - mean left) / right x 100)
</source>
        <translation>錯視量: %1 %（(右円の直径 - 左円の直径の平均) / 右円の直径 x 100）
</translation>
    </message>
    <message>
        <source>the prompt</source>
        <translation>案内の文</translation>
    </message>
    <message>
        <source>the key instructions</source>
        <translation>キーの説明</translation>
    </message>
    <message>
        <source>the result line</source>
        <translation>結果の行</translation>
    </message>
    <message>
        <source>the end of a session</source>
        <translation>セッション終了の表示</translation>
    </message>
    <message>
        <source>the buttons</source>
        <translation>ボタン</translation>
    </message>
    <message>
        <source>no installed font shows the characters of %1; they cannot be read. The Debian package fonts-ipafont-gothic brings a face that shows them.</source>
        <translation>%1の文字を表示できるフォントがインストールされていないため、読めません。Debian のパッケージ fonts-ipafont-gothic に、これを表示できる書体があります。</translation>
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
        <translation>使い方: ptalvik
        ptalvik --record FILE.csv --participant ID [--session S]
                [--trials N [--practice K]] [--start random [--seed S]]
                [--viewing-distance-cm D] [--screen-width-mm W]
        ptalvik --record FILE.csv --participant ID --design DESIGN.csv
                [--repeat R] [--practice K] [--seed S] [...]

円の大きさの対比錯視を示します。N と M のキーで左の中心円の大きさを
右の円に合わせ、Show を押すと両方の直径が表示されます。--record を
付けると、Show を押すたびにその試行を 1 行として FILE.csv に追記し、
プログラムの終了時にセッションの要約を表示します。

  --record FILE.csv  試行ごとに 1 行を追記する（新しいファイルには先に
                     ヘッダー行を書く）
  --participant ID   参加者: 文字、数字、&apos;-&apos;、&apos;_&apos;、&apos;.&apos; の 1～64 文字。
                     先頭は文字か数字
  --session S        このセッションのラベル、ID と同じ形式（省略時は空）
  --trials N         N 試行でセッションを終える
  --practice K       最初の K 試行を練習試行とする（K は N 未満）
  --start random     各試行をランダムなずれから始める。右の円より小さい
                     側と大きい側を交互に、組ごとにシャッフルして
  --seed S           ランダムな開始位置のシード、0～4294967295
                     （省略時: 時刻から）
  --design F.csv     1 行に 1 条件: 条件名と図形のパラメーター（ptalvik(1)
                     を参照）。各条件を R 回ずつ、シードからシャッフル
                     したブロックで、ランダムな開始位置から示す
  --repeat R         各条件の試行数（既定: 1）。K 個の練習試行は最初の
                     条件のもので、先に行う
  --viewing-distance-cm D  参加者から画面までの距離（視距離）、記録される
  --screen-width-mm W      画面の幅（画面が報告する大きさが正しくないとき）
  --language L       表示の言語、ja または en（既定: デスクトップの言語）
  -h, --help         この説明を表示する
  --version          プログラムのバージョンを表示する
</translation>
    </message>
    <message>
        <source>--%1 cannot go with --design, which sets the trials and their starts</source>
        <translation>--%1 は --design と一緒に使えません（試行とその開始位置は --design が決めます）</translation>
    </message>
    <message>
        <source>--repeat needs --design DESIGN.csv</source>
        <translation>--repeat には --design DESIGN.csv が必要です</translation>
    </message>
    <message>
        <source>--seed needs --start random or --design DESIGN.csv</source>
        <translation>--seed には --start random か --design DESIGN.csv が必要です</translation>
    </message>
    <message>
        <source>--design needs a file name</source>
        <translation>--design にはファイル名が必要です</translation>
    </message>
    <message>
        <source>--practice beside --design must be at most %1, not %2</source>
        <translation>--design と一緒の --practice は %1 以下にしてください（%2 ではなく）</translation>
    </message>
    <message>
        <source>the file was cut short while it was being written</source>
        <translation>書き込みの途中でファイルが切り詰められました</translation>
    </message>
    <message>
        <source>cannot open %1 for appending: the name is not valid UTF-8</source>
        <translation>%1 を追記用に開けません: 名前が正しい UTF-8 ではありません</translation>
    </message>
    <message>
        <source>%1 is open in another program (Excel?), which keeps others from writing to it: close it there, then start again</source>
        <translation>%1 は別のプログラム（Excel など）で開かれていて、ほかから書き込めません: そのプログラムで閉じてから、もう一度始めてください</translation>
    </message>
    <message>
        <source>it is open in another program (Excel?), which keeps others from writing to it</source>
        <translation>別のプログラム（Excel など）で開かれていて、ほかから書き込めません</translation>
    </message>
    <message>
        <source>
Labels (ID, S) take the letters and digits of any script, Japanese
names among them; never a first character that a spreadsheet takes
for a formula, nor a path separator or a control character.
</source>
        <translation>
ラベル（ID、S）には、日本語の名前を含め、どの言語の文字と数字も
使えます。ただし、表計算ソフトが数式の始まりとみなす文字で始める
ことはできず、パスの区切り文字や制御文字も使えません。
</translation>
    </message>
    <message>
        <source>%1 is not a number of pixels or a percentage in plain decimals</source>
        <translation>%1 はピクセル数でも、普通の小数表記のパーセントでもありません</translation>
    </message>
    <message>
        <source>more than %1 values</source>
        <translation>値が %1 個を超えています</translation>
    </message>
    <message>
        <source>the values mix pixels and percentages: give all in one</source>
        <translation>ピクセルとパーセントが混ざっています: どちらか一方で書いてください</translation>
    </message>
    <message>
        <source>A:B:STEP needs A at most B and STEP above zero</source>
        <translation>A:B:STEP では、A は B 以下、STEP は 0 より大きくしてください</translation>
    </message>
    <message>
        <source>from A to B in A:B:STEP is not a whole number of steps</source>
        <translation>A:B:STEP の A から B までが、STEP の整数倍になっていません</translation>
    </message>
    <message>
        <source>give A:B:STEP or a list A,B,C</source>
        <translation>A:B:STEP か、A,B,C の並びで書いてください</translation>
    </message>
    <message>
        <source>every step must be above zero</source>
        <translation>ステップ幅はすべて 0 より大きくしてください</translation>
    </message>
    <message>
        <source>--%1 needs %2</source>
        <translation>--%1 には %2 が必要です</translation>
    </message>
    <message>
        <source>--procedure must be adjustment, constant, staircase or psi, not %1</source>
        <translation>--procedure は adjustment、constant、staircase、psi のいずれかにしてください（%1 ではなく）</translation>
    </message>
    <message>
        <source>--%1 does not go with --procedure %2</source>
        <translation>--%1 は --procedure %2 と一緒に使えません</translation>
    </message>
    <message>
        <source>--levels %1: %2</source>
        <translation>--levels %1: %2</translation>
    </message>
    <message>
        <source>--levels of a staircase must be its two starts, the lower first (e.g. -20%,20%), not %1</source>
        <translation>階段法の --levels は 2 つの開始値を、小さいほうを先にして書いてください（例: -20%,20%。%1 ではなく）</translation>
    </message>
    <message>
        <source>--levels of psi must give at least two levels, not %1</source>
        <translation>psi 法の --levels には 2 つ以上の水準が必要です（%1 ではなく）</translation>
    </message>
    <message>
        <source>--steps %1: %2</source>
        <translation>--steps %1: %2</translation>
    </message>
    <message>
        <source>--levels times --repeat is more than %1 trials</source>
        <translation>--levels の数と --repeat の積が %1 試行を超えています</translation>
    </message>
    <message>
        <source>the screen changed during the session: its reference radius is %1 px, not the %2 px the levels were made for</source>
        <translation>セッションの途中で画面が変わりました: 基準の円の半径が %1 px で、水準を決めたときの %2 px ではありません</translation>
    </message>
    <message>
        <source>Answers: %1, the adjustable circle judged larger in %2
</source>
        <translation>回答数: %1、調整する円を大きいと判断した回数: %2
</translation>
    </message>
    <message>
        <source>the level %1 (%2 px of radius) leaves the adjustable central circle less than one pixel of radius on this screen, whose reference radius is %3 px</source>
        <translation>水準 %1（半径 %2 px）では、基準の円の半径が %3 px のこの画面で、調整する中心円の半径が 1 ピクセル未満になります</translation>
    </message>
    <message>
        <source>the step %1 is less than one pixel of radius on this screen, whose reference radius is %2 px</source>
        <translation>ステップ幅 %1 は、基準の円の半径が %2 px のこの画面では、半径 1 ピクセル未満です</translation>
    </message>
    <message>
        <source>the levels of psi all round to %1 px on this screen: give a wider range</source>
        <translation>この画面では psi 法の水準がすべて %1 px に丸められます: もっと広い範囲を指定してください</translation>
    </message>
    <message>
        <source>adjustment has no forced choices</source>
        <translation>調整法には強制選択がありません</translation>
    </message>
    <message>
        <source>%1 holds the trials of adjustment: a forced-choice session cannot be appended to it; give another file</source>
        <translation>%1 には調整法の試行が入っています: 強制選択のセッションは追記できません。別のファイルを指定してください</translation>
    </message>
    <message>
        <source>%1 holds forced-choice answers: an adjustment session cannot be appended to it; give another file</source>
        <translation>%1 には強制選択の回答が入っています: 調整法のセッションは追記できません。別のファイルを指定してください</translation>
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
強制選択（N と M の代わりに）: 手続きが選んだ大きさで、左の中心円が大きく
見えるときは ← キーを、右の中心円が大きく見えるときは → キーを押します
（またはそれぞれのボタンをクリック）。答えるたびにすぐ FILE.csv に 1 行を
書き、白い画面の後に次の試行が続きます。
        ptalvik --record FILE.csv --participant ID --procedure constant
                --levels L [--repeat R] [--seed S] [--blank-ms T] [...]
        ptalvik ... --procedure staircase --levels BELOW,ABOVE --steps S
                [--reversals N] [--max-trials N]
        ptalvik ... --procedure psi --levels LOWEST,HIGHEST --trials N

  --procedure P      adjustment（調整法、既定）、constant（恒常法）、
                     staircase（階段法）、psi（psi 法）のいずれか
  --levels L         テストするずれ（調整する中心円の半径から基準の円の
                     半径を引いた値）。A:B:STEP か A,B,C の並びで、半径の
                     ピクセル数か、基準の円の直径に対する % で書く
                     （-20%:20%:5%）。この画面で整数のピクセルに丸める。
                     階段法では 2 つの開始値、psi 法では範囲
  --repeat R         恒常法: 各水準を R 回ずつ、シードからシャッフルした
                     ブロックで示す（既定: 1）
  --steps S          階段法: L と同じ書き方のステップ幅。反転のたびに次の
                     値に移る（4,2,1）。上りと下りを分けるときは UP/DOWN
                     （4,2/2,1）
  --reversals N      階段法: 2 つの階段それぞれが N 回の反転で止まる
                     （既定: 8）
  --max-trials N     階段法: N 試行でセッションを止める（既定: 100）
  --trials N         psi 法: セッションの試行数
  --blank-ms T       試行の間の白い画面の長さ、ミリ秒（既定: 500）
  --break-every K    K 試行ごとに休憩を入れる。GO で再開する
  --exposure-ms T    図形を T ミリ秒示した後、白い画面に切り替える
</translation>
    </message>
    <message>
        <source>The session cannot go on: %1</source>
        <translation>セッションを続けられません: %1</translation>
    </message>
    <message>
        <source>the answer keys</source>
        <translation>回答キーの説明</translation>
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

セッションをダイアログで設定します: 参加者、セッション、結果フォルダー
（--record で指定することもできます）、試行、デザイン。一緒に指定した
オプションはその欄に入り、変更できなくなります。記録ファイルには答えから
PARTICIPANT_SESSION_DATE_TIME.csv と名前が付き、同じ参加者が同じセッション
を後で行うと、そのファイルに続けて記録します。
</translation>
    </message>
    <message>
        <source>must be a decimal number from 0 to %1 (as 2.7), not %2</source>
        <translation>0 から %1 までの小数（2.7 のように）にしてください（%2 ではなく）</translation>
    </message>
    <message>
        <source>must be a decimal number above 0 to %1 (as 2.7), not %2</source>
        <translation>0 より大きく %1 以下の小数（2.7 のように）にしてください（%2 ではなく）</translation>
    </message>
    <message>
        <source>must be a whole number from 0 to %1, not %2</source>
        <translation>0 から %1 までの整数にしてください（%2 ではなく）</translation>
    </message>
    <message>
        <source>must be right or left, not %1</source>
        <translation>right か left にしてください（%1 ではなく）</translation>
    </message>
    <message>
        <source>%1: larger than %2 bytes; a design has at most %3 conditions</source>
        <translation>%1: %2 バイトより大きいファイルです。デザインの条件は %3 個までです</translation>
    </message>
    <message>
        <source>%1: empty; a design needs a header line and one condition a line</source>
        <translation>%1: 空です。デザインにはヘッダー行と、1 行に 1 つの条件が必要です</translation>
    </message>
    <message>
        <source>no condition below the header line</source>
        <translation>ヘッダー行の下に条件がありません</translation>
    </message>
    <message>
        <source>more than %1 conditions</source>
        <translation>条件が %1 個を超えています</translation>
    </message>
    <message>
        <source>unknown column %1; the columns are %2</source>
        <translation>不明な列 %1。使える列は %2 です</translation>
    </message>
    <message>
        <source>column %1 given twice</source>
        <translation>列 %1 が 2 回あります</translation>
    </message>
    <message>
        <source>no condition column: each condition needs a name</source>
        <translation>condition の列がありません: 各条件には名前が必要です</translation>
    </message>
    <message>
        <source>%1 values, not one for each of the %2 columns</source>
        <translation>値が %1 個あり、%2 個の列に 1 つずつになっていません</translation>
    </message>
    <message>
        <source>condition %1 does not fit a screen of %2 x %3 pixels: %4</source>
        <translation>条件 %1 は %2 x %3 ピクセルの画面に収まりません: %4</translation>
    </message>
    <message>
        <source>must be 1 to 64 letters, digits, &apos;-&apos;, &apos;_&apos; or &apos;.&apos;, beginning with a letter or digit, not %1</source>
        <translation>文字、数字、&apos;-&apos;、&apos;_&apos;、&apos;.&apos; の 1～64 文字で、先頭を文字か数字にしてください（%1 ではなく）</translation>
    </message>
    <message>
        <source>%1 names an earlier condition too</source>
        <translation>%1 は前の条件と同じ名前です</translation>
    </message>
    <message>
        <source>cannot read the design %1</source>
        <translation>デザインファイル %1 を読めません</translation>
    </message>
    <message>
        <source>the reference figure reaches beyond the screen</source>
        <translation>基準の図形が画面からはみ出します</translation>
    </message>
    <message>
        <source>the adjustable figure reaches beyond the screen</source>
        <translation>調整する図形が画面からはみ出します</translation>
    </message>
    <message>
        <source>the two figures overlap</source>
        <translation>2 つの図形が重なります</translation>
    </message>
    <message>
        <source>guide\en.html</source>
        <extracomment>The guide in the language of the help text: guideja.html in Japanese.</extracomment>
        <translation>guide\ja.html</translation>
    </message>
    <message>
        <source>the design gives condition %1 the procedure %2: give --procedure</source>
        <translation>デザインは条件 %1 に手続き %2 を指定しています: --procedure を指定してください</translation>
    </message>
    <message>
        <source>condition %1 is a staircase: give --steps</source>
        <translation>条件 %1 は階段法です: --steps を指定してください</translation>
    </message>
    <message>
        <source>condition %1 is psi: give --trials</source>
        <translation>条件 %1 は psi 法です: --trials を指定してください</translation>
    </message>
    <message>
        <source>condition %1 needs at least two levels: its lowest and highest</source>
        <translation>条件 %1 には少なくとも 2 つの水準（最小と最大）が必要です</translation>
    </message>
    <message>
        <source>condition %1: %2</source>
        <translation>条件 %1: %2</translation>
    </message>
    <message>
        <source>must be constant, staircase, psi or empty (the session&apos;s), not %1</source>
        <translation>constant、staircase、psi か空（セッションの手続き）にしてください（%1 ではなく）</translation>
    </message>
    <message>
        <source>this system names no data folder for PTalvik</source>
        <translation>このシステムには PTalvik のデータフォルダーがありません</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>フォルダー %1 を作れません: %2</translation>
    </message>
    <message>
        <source>the row is kept in %1</source>
        <translation>その行は %1 に保管しました</translation>
    </message>
    <message>
        <source>Trial %1 could not be recorded in %2: %3. Its row has been kept in %4; the session goes on</source>
        <translation>試行 %1 を %2 に記録できませんでした: %3。その行は %4 に保管しました。セッションは続きます</translation>
    </message>
    <message>
        <source>nor could the row be kept: %1</source>
        <translation>その行を保管することもできませんでした: %1</translation>
    </message>
    <message>
        <source>Trial %1 could not be recorded in %2: %3. Its row could not be kept anywhere else either: %4. Copy the row from the details below and add it to the record by hand</source>
        <translation>試行 %1 を %2 に記録できませんでした: %3。その行はほかの場所にも保管できませんでした: %4。下の詳細から行をコピーして、記録ファイルに手で書き加えてください</translation>
    </message>
    <message>
        <source>Rows not recorded, kept in %1: %2
</source>
        <translation>記録できず %1 に保管した行: %2
</translation>
    </message>
    <message>
        <source>Rows not recorded and kept nowhere (each shown in its error box): %1
</source>
        <translation>記録できず、どこにも保管できなかった行（それぞれエラーの画面に表示）: %1
</translation>
    </message>
    <message>
        <source>--practice does not go with a forced-choice design</source>
        <translation>--practice は強制選択のデザインと一緒に使えません</translation>
    </message>
    <message>
        <source>--%1 %2</source>
        <translation>--%1: %2</translation>
    </message>
    <message>
        <source>must be a whole number of 1 or more, not %1</source>
        <translation>1 以上の整数にしてください（%1 ではなく）</translation>
    </message>
    <message>
        <source>must be a whole number from %1 to %2, not %3</source>
        <translation>%1 から %2 までの整数にしてください（%3 ではなく）</translation>
    </message>
    <message>
        <source>must be at most %1 beside a design, not %2</source>
        <translation>デザインと一緒のときは %1 以下にしてください（%2 ではなく）</translation>
    </message>
    <message>
        <source>must be below the number of trials, %1</source>
        <translation>試行数 %1 より小さくしてください</translation>
    </message>
    <message>
        <source>must be a number of centimetres from 1 to %1 in plain decimals, not %2</source>
        <translation>1 から %1 までのセンチメートル数を、普通の小数表記で書いてください（%2 ではなく）</translation>
    </message>
    <message>
        <source>must be a number of millimetres from 1 to %1 in plain decimals, not %2</source>
        <translation>1 から %1 までのミリメートル数を、普通の小数表記で書いてください（%2 ではなく）</translation>
    </message>
    <message>
        <source>must be the staircase&apos;s two starts, the lower first (e.g. -20%,20%), not %1</source>
        <translation>階段法の 2 つの開始値を、小さいほうを先にして書いてください（例: -20%,20%。%1 ではなく）</translation>
    </message>
    <message>
        <source>must give psi at least two levels, not %1</source>
        <translation>psi 法には 2 つ以上の水準が必要です（%1 ではなく）</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A design&apos;s column and what is wrong with its cell: &quot;reference_side must be ...&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ptalvik-render</name>
    <message>
        <source>line %1: %2</source>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <source>not &quot;WxH N&quot;: %1</source>
        <translation>&quot;WxH N&quot; の形ではありません: %1</translation>
    </message>
    <message>
        <source>--ppi must be a whole number from %1 to %2, not %3</source>
        <translation>--ppi は %1 から %2 までの整数にしてください（%3 ではなく）</translation>
    </message>
    <message>
        <source>--size must be WxH in whole pixels, not %1</source>
        <translation>--size は WxH の形で、整数のピクセル数にしてください（%1 ではなく）</translation>
    </message>
    <message>
        <source>--size %1 is too large: at most %2 pixels a side</source>
        <translation>--size %1 は大きすぎます: 1 辺 %2 ピクセルまでです</translation>
    </message>
    <message>
        <source>--size must be at least 1x1, not %1</source>
        <translation>--size は 1x1 以上にしてください（%1 ではなく）</translation>
    </message>
    <message>
        <source>--offset must be a whole number of pixels, not %1</source>
        <translation>--offset は整数のピクセル数にしてください（%1 ではなく）</translation>
    </message>
    <message>
        <source>--offset %1 is out of range: %2 to %3</source>
        <translation>--offset %1 は範囲外です: %2 から %3 まで</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>余分な引数 %1</translation>
    </message>
    <message>
        <source>--layouts takes no other option</source>
        <translation>--layouts はほかのオプションと一緒に使えません</translation>
    </message>
    <message>
        <source>--size WxH is required, for example --size 1920x1080</source>
        <translation>--size WxH が必要です（例: --size 1920x1080）</translation>
    </message>
    <message>
        <source>--offset N is required, for example --offset 0</source>
        <translation>--offset N が必要です（例: --offset 0）</translation>
    </message>
    <message>
        <source>give either -o FILE.png or --layout</source>
        <translation>-o FILE.png か --layout のどちらかを指定してください</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o にはファイル名が必要です</translation>
    </message>
    <message>
        <source>cannot write the layout to standard output</source>
        <translation>配置を標準出力に書き出せません</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 を読めません: %2</translation>
    </message>
    <message>
        <source>cannot write a temporary file</source>
        <translation>一時ファイルを書き出せません</translation>
    </message>
    <message>
        <source>--size %1x%2 is too large to allocate</source>
        <translation>--size %1x%2 は大きすぎて、メモリーを確保できません</translation>
    </message>
    <message>
        <source>--design and --condition go together</source>
        <translation>--design と --condition は一緒に指定してください</translation>
    </message>
    <message>
        <source>--design needs a file name</source>
        <translation>--design にはファイル名が必要です</translation>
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
        <translation>使い方: ptalvik-render --size WxH --offset N [--ppi P]
                       [--design F --condition C] [--choice] -o FILE.png
        ptalvik-render --size WxH --offset N [--design F --condition C] --layout
        ptalvik-render --layouts FILE

PTalvik の試行の始まりの場面を、W x H ピクセルのクライアント領域に描き
ます。左の中心円の半径は右の円より N ピクセル大きく（N が負なら小さく、
半径は 1 ピクセル以上を保つ）、P ppi（1 インチあたりのピクセル数）の
画面でウィンドウが示すとおりに、ピクセル単位で同じに描きます。デザイン
ファイルを与えると、その条件 C の図形を、条件を設計したセッションが示す
とおりに描きます（N は調整する円の半径から基準の円の半径を引いた値）。

  --size WxH      クライアント領域、1x1 から 32767x32767
  --offset N      左の中心円の半径から右の円の半径を引いた値、最大 1000000000
  --ppi P         画面の 1 インチあたりのピクセル数、24～960（既定: 96）
  -o, --output F  場面を PNG として F に書き出す（完成したときだけ置き換える）
  --design F      セッションに与えたデザインファイル（ptalvik(1) を参照）
  --condition C   描くデザインの条件
  --choice        強制選択の試行の場面: 回答キーの説明の行が付く
  --layout        代わりに、配置と円を 1 つの JSON オブジェクトとして出力する
  --layouts F     F の各行 &quot;WxH N&quot; の配置を、1 行に 1 つの JSON オブジェクト
                  として出力する（すべての行を確かめてから。- は標準入力）
  --language L    表示の言語、ja または en（既定: デスクトップの言語）
  -h, --help      この説明を表示する
  --version       プログラムのバージョンを表示する
</translation>
    </message>
</context>
<context>
    <name>ptalvik-report</name>
    <message>
        <source>--format must be text, csv or json, not %1</source>
        <translation>--format は text、csv、json のいずれかにしてください（%1 ではなく）</translation>
    </message>
    <message>
        <source>no record file given</source>
        <translation>記録ファイルが指定されていません</translation>
    </message>
    <message>
        <source>--%1 needs a file name</source>
        <translation>--%1 にはファイル名が必要です</translation>
    </message>
    <message>
        <source>no trials that are not practice in %1</source>
        <translation>%1 には練習試行以外の試行がありません</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>標準出力に書き出せません</translation>
    </message>
    <message>
        <source>trial</source>
        <translation>試行</translation>
    </message>
    <message>
        <source>practice trial</source>
        <translation>練習試行</translation>
    </message>
    <message>
        <source>mean and its 95% interval</source>
        <translation>平均と 95% 信頼区間</translation>
    </message>
    <message>
        <source>right circle&apos;s diameter</source>
        <translation>右円の直径</translation>
    </message>
    <message>
        <source>participant</source>
        <translation>参加者</translation>
    </message>
    <message>
        <source>matched left diameter (px)</source>
        <translation>一致させた左円の直径（px）</translation>
    </message>
    <message>
        <source>Matched left diameter per participant</source>
        <translation>参加者ごとの、一致させた左円の直径</translation>
    </message>
    <message>
        <source>session</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>trials</source>
        <translation>試行数</translation>
    </message>
    <message>
        <source>left px</source>
        <translation>左 px</translation>
    </message>
    <message>
        <source>SD px</source>
        <translation>SD px</translation>
    </message>
    <message>
        <source>right px</source>
        <translation>右 px</translation>
    </message>
    <message>
        <source>illusion %</source>
        <translation>錯視量 %</translation>
    </message>
    <message>
        <source>SD %</source>
        <translation>SD %</translation>
    </message>
    <message>
        <source>95% CI %</source>
        <translation>95% 信頼区間 %</translation>
    </message>
    <message>
        <source>below %</source>
        <translation>上昇系列 %</translation>
    </message>
    <message>
        <source>above %</source>
        <translation>下降系列 %</translation>
    </message>
    <message>
        <source>mean of %1 participants</source>
        <translation>参加者 %1 人の平均</translation>
    </message>
    <message>
        <source>(-: not defined, for a single trial or participant or none of that kind)
</source>
        <translation>（-: 定義されない値。試行や参加者が 1 つだけのとき、またはその種類のものがないとき）
</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>が空です</translation>
    </message>
    <message>
        <source>is not a whole number of 0 or more</source>
        <translation>が 0 以上の整数ではありません</translation>
    </message>
    <message>
        <source>is not a whole number of 1 or more</source>
        <translation>が 1 以上の整数ではありません</translation>
    </message>
    <message>
        <source>is not a whole number</source>
        <translation>が整数ではありません</translation>
    </message>
    <message>
        <source>is not 0 or 1</source>
        <translation>が 0 でも 1 でもありません</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>が数ではありません</translation>
    </message>
    <message>
        <source>is neither empty nor a number</source>
        <translation>が空でも数でもありません</translation>
    </message>
    <message>
        <source>is neither empty nor a whole number</source>
        <translation>が空でも整数でもありません</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 を読めません: %2</translation>
    </message>
    <message>
        <source>column %1 (%2): &apos;%3&apos; %4</source>
        <translation>%1 列目（%2）: &apos;%3&apos; %4</translation>
    </message>
    <message>
        <source>%1: empty file, not a PTalvik record</source>
        <translation>%1: 空のファイルで、PTalvik の記録ではありません</translation>
    </message>
    <message>
        <source>broken quoting (RFC 4180)</source>
        <translation>引用符の使い方が正しくありません（RFC 4180）</translation>
    </message>
    <message>
        <source>%1 columns, where a record has %2</source>
        <translation>%1 列あります（記録の列数は %2）</translation>
    </message>
    <message>
        <source>skipped: a row cut short (%1 of %2 columns)</source>
        <translation>飛ばしました: 途中で切れた行（%2 列中 %1 列）</translation>
    </message>
    <message>
        <source>skipped: the last line has no line end (a row left unfinished when the recorder stopped)</source>
        <translation>飛ばしました: 最後の行に行末がありません（記録が止まったときに書きかけだった行）</translation>
    </message>
    <message>
        <source>%1: a record with conditions among records without them (%2): report them apart</source>
        <translation>%1: 条件のない記録（%2）の中に条件のある記録があります: 別々に集計してください</translation>
    </message>
    <message>
        <source>%1: a record without conditions among records with them (%2): report them apart</source>
        <translation>%1: 条件のある記録（%2）の中に条件のない記録があります: 別々に集計してください</translation>
    </message>
    <message>
        <source>--merged: %1 has other columns than %2, and a record file has one header</source>
        <translation>--merged: %1 は %2 と列が違います。1 つの記録ファイルのヘッダー行は 1 つです</translation>
    </message>
    <message>
        <source>is not a number above 0</source>
        <translation>が 0 より大きい数ではありません</translation>
    </message>
    <message>
        <source>is not right or left</source>
        <translation>が right でも left でもありません</translation>
    </message>
    <message>
        <source>Matched left diameter per participant and condition</source>
        <translation>参加者と条件ごとの、一致させた左円の直径</translation>
    </message>
    <message>
        <source>%1: condition &apos;%2&apos; with another figure than at %3 (two designs that name their conditions alike?)</source>
        <translation>%1: 条件 &apos;%2&apos; の図形が %3 のものと違います（同じ条件名を使う 2 つのデザイン？）</translation>
    </message>
    <message>
        <source>%1: not a PTalvik record (its first line is not the header %2, with or without the design&apos;s and the viewing distance&apos;s columns after it)</source>
        <translation>%1: PTalvik の記録ではありません（1 行目がヘッダー行 %2 ではありません。その後にデザインや視距離の列が続いていてもかまいません）</translation>
    </message>
    <message>
        <source>left mm</source>
        <translation>左 mm</translation>
    </message>
    <message>
        <source>SD mm</source>
        <translation>SD mm</translation>
    </message>
    <message>
        <source>right mm</source>
        <translation>右 mm</translation>
    </message>
    <message>
        <source>left deg</source>
        <translation>左 度</translation>
    </message>
    <message>
        <source>SD deg</source>
        <translation>SD 度</translation>
    </message>
    <message>
        <source>right deg</source>
        <translation>右 度</translation>
    </message>
    <message>
        <source>condition</source>
        <translation>条件</translation>
    </message>
    <message>
        <source>t test of the illusion against 0, over participants, %1: </source>
        <translation>錯視量の 0 に対する t 検定（参加者間、%1）: </translation>
    </message>
    <message>
        <source>t test of the illusion against 0, over participants: </source>
        <translation>錯視量の 0 に対する t 検定（参加者間）: </translation>
    </message>
    <message>
        <source>not defined with fewer than two participants
</source>
        <translation>参加者が 2 人未満のため定義されません
</translation>
    </message>
    <message>
        <source>not defined: every participant&apos;s mean illusion is the same
</source>
        <translation>定義されません: 全参加者の錯視量の平均が同じです
</translation>
    </message>
    <message>
        <source>repeated-measures ANOVA of the illusion over the %1 conditions, %2 participants with trials in each: </source>
        <translation>錯視量の反復測定分散分析（%1 条件、すべての条件に試行のある参加者 %2 人）: </translation>
    </message>
    <message>
        <source>not defined with a single condition
</source>
        <translation>条件が 1 つだけのため定義されません
</translation>
    </message>
    <message>
        <source>not defined with fewer than two such participants
</source>
        <translation>そのような参加者が 2 人未満のため定義されません
</translation>
    </message>
    <message>
        <source>not defined: nothing varies beyond participant and condition
</source>
        <translation>定義されません: 参加者と条件のほかに変動がありません
</translation>
    </message>
    <message>
        <source>paired t test of the illusion, %1 against control, %2 participants with both: </source>
        <translation>錯視量の対応のある t 検定（%1 対 control、両方に試行のある参加者 %2 人）: </translation>
    </message>
    <message>
        <source>; difference %1 %, 95% CI %2
</source>
        <translation>、差 %1 %、95% 信頼区間 %2
</translation>
    </message>
    <message>
        <source>not defined: every participant&apos;s difference is the same
</source>
        <translation>定義されません: 全参加者の差が同じです
</translation>
    </message>
    <message>
        <source>  --plot OUT     draw the trials per participant (and condition, each in
                 its colour), PNG or PDF by the name
</source>
        <translation>  --plot OUT     参加者（と条件、それぞれの色）ごとの試行を描く。
                 名前により PNG または PDF
</translation>
    </message>
    <message>
        <source>  --plot OUT     draw the trials per participant (and condition, each in
                 its colour), PNG, PDF or SVG by the name
</source>
        <translation>  --plot OUT     参加者（と条件、それぞれの色）ごとの試行を描く。
                 名前により PNG、PDF または SVG
</translation>
    </message>
    <message>
        <source>--plot: this build of ptalvik-report writes no SVG (its Qt has no Qt SVG): name a .png or .pdf file</source>
        <translation>--plot: この ptalvik-report は SVG を書き出せません（その Qt に Qt SVG がありません）: .png か .pdf のファイル名にしてください</translation>
    </message>
    <message>
        <source>--plot needs a name ending in .png, .pdf or .svg, not %1</source>
        <translation>--plot には .png、.pdf、.svg のいずれかで終わる名前が必要です（%1 ではなく）</translation>
    </message>
    <message>
        <source>--plot needs a name ending in .png or .pdf, not %1</source>
        <translation>--plot には .png か .pdf で終わる名前が必要です（%1 ではなく）</translation>
    </message>
    <message>
        <source>--plot: this build of ptalvik-report draws no plot (its Qt has no Qt Charts)</source>
        <translation>--plot: この ptalvik-report はグラフを描けません（その Qt に Qt Charts がありません）</translation>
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
        <translation>使い方: ptalvik-report [--format text|csv|json] [--merged OUT.csv]
                       [--function gauss|logistic] [--lapse L] [--bootstrap B]
                       [--bootstrap-seed S]
                       %1FILE.csv...

PTalvik の記録ファイルを読み、参加者とセッションごとに、練習試行を除く
試行について次を表示します: 試行数、一致させた左円の直径の平均と SD、
右円の直径、錯視量（%）とその SD と 95% 信頼区間、上昇系列（右円より
小さく始めた試行）と下降系列（大きく始めた試行）それぞれの錯視量。続いて
参加者ごとの平均について同じものを、錯視量が 0 と異なるかの 1 標本 t 検定
とともに表示します。

条件を設計したセッションの記録（試行ごとに条件がある）は、参加者、
セッション、条件ごとに示し、条件ごとにまとめ、条件間の錯視量の反復測定
分散分析と、各条件と control という名前の条件との対応のある t 検定を
加えます。視距離のある記録には、直径をミリメートルと視角（度）でも
加えます。

強制選択の記録（ptalvik --procedure constant|staircase|psi）は、参加者、
セッション、条件ごとに、回答に当てはめた心理測定関数で示します: 主観的
等価点（PSE。px で、一致させた直径としても、錯視量（%）としても）と
丁度可知差異（JND）、それぞれの 95% 信頼区間、ラプス率、逸脱度とその p、
階段法では反転点の平均。さらに参加者間でまとめた PSE と、調整法の記録も
ある参加者については、両方の方法による錯視量と対応のある t 検定を示し
ます。

  --format F     text（揃えた表、既定）、csv または json
  --merged OUT   入力のすべての行を 1 つの記録ファイルに書き出す
%2  --function F   gauss（累積正規分布、既定）または logistic
  --lapse L      ラプス率を L（0～0.49）に固定する。指定しないときは
                 [0, 0.06] の範囲で推定する
  --bootstrap B  信頼区間のためのパラメトリック・ブートストラップの標本数
                 （既定: 1999、0 で行わない）
  --bootstrap-seed S  そのシード（既定: 1）: 毎回同じ値になる
  --language L   表示の言語、ja または en（既定: デスクトップの言語）
  -h, --help     この説明を表示する
  --version      プログラムのバージョンを表示する
</translation>
    </message>
    <message>
        <source>--function must be gauss or logistic, not %1</source>
        <translation>--function は gauss か logistic にしてください（%1 ではなく）</translation>
    </message>
    <message>
        <source>--lapse must be a number from 0 to 0.49, not %1</source>
        <translation>--lapse は 0 から 0.49 までの数にしてください（%1 ではなく）</translation>
    </message>
    <message>
        <source>--bootstrap must be a whole number from 0 to 100000, not %1</source>
        <translation>--bootstrap は 0 から 100000 までの整数にしてください（%1 ではなく）</translation>
    </message>
    <message>
        <source>--bootstrap-seed must be a whole number from 0 to 4294967295, not %1</source>
        <translation>--bootstrap-seed は 0 から 4294967295 までの整数にしてください（%1 ではなく）</translation>
    </message>
    <message>
        <source>is neither empty nor a whole number of 0 or more</source>
        <translation>が空でも 0 以上の整数でもありません</translation>
    </message>
    <message>
        <source>is not constant, staircase or psi</source>
        <translation>が constant、staircase、psi のいずれでもありません</translation>
    </message>
    <message>
        <source>is neither empty, above nor below</source>
        <translation>が空でも above でも below でもありません</translation>
    </message>
    <message>
        <source>the logistic</source>
        <translation>ロジスティック関数</translation>
    </message>
    <message>
        <source>the cumulative Gaussian</source>
        <translation>累積正規分布関数</translation>
    </message>
    <message>
        <source>lapse rate fixed at %1</source>
        <translation>ラプス率は %1 に固定</translation>
    </message>
    <message>
        <source>lapse rate free in [0, %1]</source>
        <translation>ラプス率は [0, %1] の範囲で推定</translation>
    </message>
    <message>
        <source>95% intervals from %1 parametric bootstrap samples (seed %2)</source>
        <translation>95% 信頼区間は %1 個のパラメトリック・ブートストラップ標本から（シード %2）</translation>
    </message>
    <message>
        <source>no bootstrap intervals</source>
        <translation>ブートストラップによる信頼区間なし</translation>
    </message>
    <message>
        <source>Forced choice: P(adjustable judged larger) = lapse + (1 - 2 lapse) F((x - PSE) / sigma), F %1, %2, by maximum likelihood; x and the PSE in px of radius, adjustable minus reference; %3.
</source>
        <translation>強制選択: P(調整する円を大きいと判断) = lapse + (1 - 2 lapse) F((x - PSE) / sigma)、F は%1、%2。最尤法による当てはめ。x と PSE は半径の px で、調整する円から基準の円を引いた値。%3。
</translation>
    </message>
    <message>
        <source>procedure</source>
        <translation>手続き</translation>
    </message>
    <message>
        <source>levels</source>
        <translation>水準数</translation>
    </message>
    <message>
        <source>PSE px</source>
        <translation>PSE px</translation>
    </message>
    <message>
        <source>95% CI px</source>
        <translation>95% 信頼区間 px</translation>
    </message>
    <message>
        <source>matched px</source>
        <translation>一致直径 px</translation>
    </message>
    <message>
        <source>JND px</source>
        <translation>JND px</translation>
    </message>
    <message>
        <source>lapse</source>
        <translation>ラプス率</translation>
    </message>
    <message>
        <source>deviance</source>
        <translation>逸脱度</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>reversals</source>
        <translation>反転数</translation>
    </message>
    <message>
        <source>mean px</source>
        <translation>反転平均 px</translation>
    </message>
    <message>
        <source>over %1 participants%2: PSE %3 px, 95% CI %4; illusion %5 %, 95% CI %6; t test of the illusion against 0: </source>
        <translation>全体（参加者 %1 人%2）: PSE %3 px、95% 信頼区間 %4。錯視量 %5 %、95% 信頼区間 %6。錯視量の 0 に対する t 検定: </translation>
    </message>
    <message>
        <source>not defined</source>
        <translation>定義されません</translation>
    </message>
    <message>
        <source>adjustment %</source>
        <translation>調整法 %</translation>
    </message>
    <message>
        <source>forced choice %</source>
        <translation>強制選択 %</translation>
    </message>
    <message>
        <source>difference %</source>
        <translation>差 %</translation>
    </message>
    <message>
        <source>paired t test of the illusion, forced choice minus adjustment, %1 participants with both%2: </source>
        <translation>錯視量の対応のある t 検定（強制選択 - 調整法、両方の記録がある参加者 %1 人%2）: </translation>
    </message>
    <message>
        <source>; difference %1 %, 95% CI %2</source>
        <translation>、差 %1 %、95% 信頼区間 %2</translation>
    </message>
    <message>
        <source>not defined with fewer than two such participants or no spread</source>
        <translation>そのような参加者が 2 人未満か、ばらつきがないため定義されません</translation>
    </message>
    <message>
        <source>test_offset %1 or a diameter (%2, %3) beyond any screen</source>
        <translation>test_offset %1 か直径（%2、%3）が、どの画面にも収まらない大きさです</translation>
    </message>
    <message>
        <source>test_offset %1 does not match the diameters %2 (adjustable) and %3 (reference), which differ by twice the test offset</source>
        <translation>test_offset %1 が直径 %2（調整する円）と %3（基準の円）に合いません。直径の差は test_offset の 2 倍のはずです</translation>
    </message>
    <message>
        <source>staircase &apos;%1&apos; where the procedure is %2 (above or below in a staircase, empty otherwise)</source>
        <translation>手続きが %2 なのに staircase が &apos;%1&apos; です（階段法では above か below、それ以外では空）</translation>
    </message>
    <message>
        <source>no fit: answers at fewer than two levels</source>
        <translation>当てはめできません: 回答のある水準が 2 つ未満です</translation>
    </message>
    <message>
        <source>no fit: every answer the same</source>
        <translation>当てはめできません: すべての回答が同じです</translation>
    </message>
    <message>
        <source>no fit: the answers are all one way below a level and all the other above it, so the slope is not defined</source>
        <translation>当てはめできません: ある水準より下の回答がすべて一方、上がすべて他方のため、傾きが定まりません</translation>
    </message>
    <message>
        <source>no fit: the likelihood has no maximum to find</source>
        <translation>当てはめできません: 尤度の最大値が見つかりません</translation>
    </message>
    <message>
        <source>a row of an adjustment record in a forced-choice record: a record file holds one kind</source>
        <translation>強制選択の記録の中に調整法の記録の行があります: 1 つの記録ファイルには 1 種類だけです</translation>
    </message>
    <message>
        <source>a row of a forced-choice record in an adjustment record: a record file holds one kind</source>
        <translation>調整法の記録の中に強制選択の記録の行があります: 1 つの記録ファイルには 1 種類だけです</translation>
    </message>
    <message>
        <source>fit</source>
        <translation>当てはめ</translation>
    </message>
    <message>
        <source>PSE, 95% CI</source>
        <translation>PSE と 95% 信頼区間</translation>
    </message>
    <message>
        <source>answers (area: trials)</source>
        <translation>回答（面積: 試行数）</translation>
    </message>
    <message>
        <source>test offset (px of radius)</source>
        <translation>テストのずれ（半径の px）</translation>
    </message>
    <message>
        <source>P(adjustable larger)</source>
        <translation>P(調整する円が大きい)</translation>
    </message>
    <message>
        <source>reversal</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>psi estimate of the PSE</source>
        <translation>psi 法による PSE の推定値</translation>
    </message>
    <message>
        <source>level shown</source>
        <translation>示した水準</translation>
    </message>
    <message>
        <source>test offset (px)</source>
        <translation>テストのずれ（px）</translation>
    </message>
    <message>
        <source>note: the 95% intervals of %1 sessions are too narrow: in 1000 simulated sessions they held the true PSE in only %2 % of them (docs/forced-choice.md)
</source>
        <translation>注: %1 のセッションの 95% 信頼区間は狭すぎます: 1000 回のシミュレーションで、真の PSE を含んだのは %2 % だけでした（docs/forced-choice.md）
</translation>
    </message>
    <message>
        <source>adjustment px</source>
        <translation>調整法 px</translation>
    </message>
    <message>
        <source>forced choice px</source>
        <translation>強制選択 px</translation>
    </message>
    <message>
        <source>
Method comparison: the PSE by adjustment (the mean of the trials) and by forced choice (fitted over the sessions), as the matched diameter and as the illusion:
</source>
        <translation>
方法の比較: 調整法（試行の平均）と強制選択（セッション全体に当てはめ）による PSE を、一致させた直径と錯視量で示します:
</translation>
    </message>
    <message>
        <source>is neither empty nor a whole number of 1 or more</source>
        <translation>が空でも 1 以上の整数でもありません</translation>
    </message>
    <message>
        <source>stop_reversals &apos;%1&apos; and stop_max_trials &apos;%2&apos; where the procedure is %3 (both given in a staircase, both empty otherwise)</source>
        <translation>手続きが %3 なのに stop_reversals が &apos;%1&apos;、stop_max_trials が &apos;%2&apos; です（階段法では両方とも値があり、それ以外では両方とも空）</translation>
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
        <translation>使い方: ptalvik-results [FOLDER | FILE.csv...]

クラスの結果を、ptalvik-report と同じ計算でウィンドウに表示します:
参加者とセッション（と条件）ごとの値、クラス全体の行とその検定、
グラフ。フォルダーを与えると、その中のすべての .csv をクラスの記録
ファイルとして読み、見張ります: そこに書かれた行は数秒のうちに表示
されます。フォルダーもファイルも与えないときは、最後に開いたフォルダー
を開きます。

  --language L   表示の言語、ja または en（既定: デスクトップの言語）
  -h, --help     この説明を表示する
  --version      プログラムのバージョンを表示する
</translation>
    </message>
</context>
<context>
    <name>results::PlotScreen</name>
    <message>
        <source>PTalvik Results: plot</source>
        <translation>PTalvik 結果: グラフ</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>グラフ</translation>
    </message>
</context>
<context>
    <name>results::PlotView</name>
    <message>
        <source>Plot</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Each trial&apos;s matched left diameter per participant, with the mean and its 95% interval</source>
        <translation>参加者ごとの、各試行で一致させた左円の直径と、その平均と 95% 信頼区間</translation>
    </message>
    <message>
        <source>No trials yet</source>
        <translation>まだ試行がありません</translation>
    </message>
</context>
<context>
    <name>results::ProblemsModel</name>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>理由</translation>
    </message>
</context>
<context>
    <name>results::ResultsWindow</name>
    <message>
        <source>Save Table</source>
        <translation>表を保存</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <source>Save Merged Class File</source>
        <translation>クラスをまとめた記録ファイルを保存</translation>
    </message>
    <message>
        <source>Record files (*.csv)</source>
        <translation>記録ファイル (*.csv)</translation>
    </message>
    <message>
        <source>%1 files (*.%2)</source>
        <translation>%1 ファイル (*.%2)</translation>
    </message>
    <message>
        <source>Save Plot</source>
        <translation>グラフを保存</translation>
    </message>
    <message>
        <source>Choose a class&apos;s folder with File, Open Folder.</source>
        <translation>［ファイル］の［フォルダーを開く］で、クラスのフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>PTalvik Results: %1</source>
        <translation>PTalvik 結果: %1</translation>
    </message>
    <message>
        <source>&amp;Not shown (%1)</source>
        <translation>表示できなかったもの（%1）(&amp;N)</translation>
    </message>
    <message>
        <source>no record file to merge</source>
        <translation>まとめる記録ファイルがありません</translation>
    </message>
    <message>
        <source>%1 has other columns than %2, and a record file has one header</source>
        <translation>%1 は %2 と列が違います。1 つの記録ファイルのヘッダー行は 1 つです</translation>
    </message>
    <message>
        <source>a plot is saved as %1, not %2</source>
        <translation>グラフの保存形式は %1 です（%2 は使えません）</translation>
    </message>
    <message>
        <source>no trials to plot yet</source>
        <translation>グラフに描く試行がまだありません</translation>
    </message>
    <message>
        <source>Open a Class&apos;s Folder</source>
        <translation>クラスのフォルダーを開く</translation>
    </message>
    <message>
        <source>Open Record Files</source>
        <translation>記録ファイルを開く</translation>
    </message>
    <message>
        <source>Record files (*.csv);;All files (*)</source>
        <translation>記録ファイル (*.csv);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 を保存しました</translation>
    </message>
    <message>
        <source>%1 record files, %2 trials, %3 forced-choice answers; read at %4</source>
        <translation>記録ファイル %1 個、試行 %2 個、強制選択の回答 %3 個。%4 に読み込み</translation>
    </message>
    <message>
        <source>%1 record files, %2 trials; read at %3</source>
        <translation>記録ファイル %1 個、試行 %2 個。%3 に読み込み</translation>
    </message>
</context>
</TS>
