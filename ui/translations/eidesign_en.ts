<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>FieldMarks</name>
    <message>
        <source>上次计算未算到此项</source>
        <extracomment>Tooltip of a field the last Calculate stopped before reaching.</extracomment>
        <translation>Not reached by the last calculation</translation>
    </message>
    <message>
        <source>输入已改动，此结果是改动前算的：请重新计算</source>
        <extracomment>Tooltip of a result after an input has been edited since it was calculated.</extracomment>
        <translation>The inputs have changed since this was calculated: Calculate again</translation>
    </message>
    <message>
        <source>由上次计算写入；填 0 或按清零即重新计算</source>
        <extracomment>Tooltip of an input holding the value the last Calculate wrote into it (primary turns, a wire diameter, a strand count).</extracomment>
        <translation>Written by the last Calculate; 0 or Clear to recalculate</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>EI变压器—按输出功率选铁心及电流密度</source>
        <extracomment>The title: one line of 473 px in 18 pt bold (12 px to a Latin letter).</extracomment>
        <translation>EI Transformer: Core by Output Power</translation>
    </message>
    <message>
        <source>软件是在频率50赫、温升不超过50度、铁心材料H50N条件下制定的，必需输入：电源电压、输出电压、输出电流、电压调整率四个参数。点击“计算”按钮，软件能自动选择铁心尺寸及该铁心尺寸下的电流密度。</source>
        <extracomment>The instructions: at most three lines of 489 px in 10.5 pt bold.</extracomment>
        <translation>For 50 Hz, a temperature rise of at most 50 °C and H50N core steel. Enter the supply voltage, output voltage, output current and regulation, then press “Calculate”: it chooses the core size and its current density.</translation>
    </message>
    <message>
        <source>输出功率(瓦)</source>
        <extracomment>80 px wide up to the field beside it (13 Latin letters).</extracomment>
        <translation>Output (W)</translation>
    </message>
    <message>
        <source>适用于输出功率小于500瓦</source>
        <extracomment>144 px wide up to the cyan box beside it (24 Latin letters).</extracomment>
        <translation>For outputs below 500 W</translation>
    </message>
    <message>
        <source>初级槽满率  K1=</source>
        <extracomment>96 px wide up to the pink box beside it (16 Latin letters).</extracomment>
        <translation>Pri. fill K1=</translation>
    </message>
    <message>
        <source>(要求小于0.9)</source>
        <extracomment>89 px wide (14 Latin letters).</extracomment>
        <translation>(below 0.9)</translation>
    </message>
    <message>
        <source>调整率%：</source>
        <extracomment>56 px wide up to the field beside it (9 Latin letters).</extracomment>
        <translation>Reg. %:</translation>
    </message>
    <message>
        <source>次级槽满率 K2=</source>
        <extracomment>96 px wide up to the pink box beside it (16 Latin letters).</extracomment>
        <translation>Sec. fill K2=</translation>
    </message>
    <message>
        <source>(要求小于0.85)</source>
        <extracomment>97 px wide (16 Latin letters).</extracomment>
        <translation>(below 0.85)</translation>
    </message>
    <message>
        <source>实际电压调整率</source>
        <extracomment>87 px wide (14 Latin letters).</extracomment>
        <translation>Actual reg. %</translation>
    </message>
    <message>
        <source>铁心重量（kg)</source>
        <extracomment>100 px wide up to the field beside it (16 Latin letters).</extracomment>
        <translation>Core weight (kg)</translation>
    </message>
    <message>
        <source>铁心尺寸： EI-</source>
        <extracomment>85 px wide (14 Latin letters).</extracomment>
        <translation>Core size: EI-</translation>
    </message>
    <message>
        <source>×</source>
        <extracomment>15 px wide (2 Latin letters).</extracomment>
        <translation>×</translation>
    </message>
    <message>
        <source>磁通密度：</source>
        <extracomment>57 px wide (9 Latin letters).</extracomment>
        <translation>Flux B:</translation>
    </message>
    <message>
        <source>T</source>
        <extracomment>17 px wide (2 Latin letters).</extracomment>
        <translation>T</translation>
    </message>
    <message>
        <source>工作频率：50Hz</source>
        <extracomment>145 px wide (24 Latin letters).</extracomment>
        <translation>Frequency: 50 Hz</translation>
    </message>
    <message>
        <source>输入初级匝数</source>
        <extracomment>74 px wide up to the field beside it (12 Latin letters).</extracomment>
        <translation>Pri. turns</translation>
    </message>
    <message>
        <source>允许最大线径(mm)</source>
        <extracomment>113 px wide (18 Latin letters).</extracomment>
        <translation>Max. wire (mm)</translation>
    </message>
    <message>
        <source>电压(V)</source>
        <extracomment>49 px wide (8 Latin letters).</extracomment>
        <translation>Volts</translation>
    </message>
    <message>
        <source>并联根数</source>
        <extracomment>57 px wide (9 Latin letters).</extracomment>
        <translation>Strands</translation>
    </message>
    <message>
        <source>匝   数</source>
        <extracomment>57 px wide (9 Latin letters).</extracomment>
        <translation>Turns</translation>
    </message>
    <message>
        <source>线径(mm)</source>
        <extracomment>49 px wide (8 Latin letters).</extracomment>
        <translation>Wire(mm)</translation>
    </message>
    <message>
        <source>电流密度</source>
        <extracomment>57 px wide (9 Latin letters).</extracomment>
        <translation>J (A/mm²)</translation>
    </message>
    <message>
        <source>初    级</source>
        <extracomment>Stacked one letter a line in a box 15 px wide and 49 px high (4 lines): put blanks between the letters.</extracomment>
        <translation>P   R   I</translation>
    </message>
    <message>
        <source>电流(A)</source>
        <extracomment>57 px wide (9 Latin letters).</extracomment>
        <translation>Amps</translation>
    </message>
    <message>
        <source>负载电压 (V)</source>
        <extracomment>72 px wide (12 Latin letters).</extracomment>
        <translation>Load volts</translation>
    </message>
    <message>
        <source>次           级</source>
        <extracomment>Stacked one letter a line in a box 15 px wide and 97 px high (8 lines): put blanks between the letters.</extracomment>
        <translation>S   E   C</translation>
    </message>
    <message>
        <source>计算(&amp;C)</source>
        <extracomment>Button, 53 px wide; &amp; marks the access key.</extracomment>
        <translation>&amp;Calculate</translation>
    </message>
    <message>
        <source>清零(&amp;L)</source>
        <extracomment>Button, 53 px wide; &amp; marks the access key.</extracomment>
        <translation>C&amp;lear</translation>
    </message>
    <message>
        <source>打印(&amp;P)</source>
        <extracomment>Button, 53 px wide; &amp; marks the access key.</extracomment>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <extracomment>Button, 53 px wide; &amp; marks the access key.</extracomment>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>电源电压 (V)</source>
        <translation>Supply voltage (V)</translation>
    </message>
    <message>
        <source>%1 电压 (V)</source>
        <translation>%1 voltage (V)</translation>
    </message>
    <message>
        <source>%1 电流 (A)</source>
        <translation>%1 current (A)</translation>
    </message>
    <message>
        <source>允许的电压调整率 (%)</source>
        <translation>Permitted regulation (%)</translation>
    </message>
    <message>
        <source>初级匝数（0 为计算）</source>
        <translation>Primary turns (0: worked out)</translation>
    </message>
    <message>
        <source>最大单根线径 (mm)</source>
        <translation>Largest single wire (mm)</translation>
    </message>
    <message>
        <source>%1 并联根数</source>
        <translation>%1 strands</translation>
    </message>
    <message>
        <source>%1 线径 (mm)（0 为自动选择）</source>
        <translation>%1 wire diameter (mm) (0: chosen)</translation>
    </message>
    <message>
        <source>输出功率 (W)</source>
        <translation>Output power (W)</translation>
    </message>
    <message>
        <source>铁心重量 (kg)</source>
        <translation>Core weight (kg)</translation>
    </message>
    <message>
        <source>铁心尺寸 EI</source>
        <translation>Core size EI</translation>
    </message>
    <message>
        <source>叠厚 (mm)</source>
        <translation>Stack height (mm)</translation>
    </message>
    <message>
        <source>磁通密度 (T)</source>
        <translation>Flux density (T)</translation>
    </message>
    <message>
        <source>%1 匝数</source>
        <translation>%1 turns</translation>
    </message>
    <message>
        <source>%1 电流密度 (A/mm²)</source>
        <translation>%1 current density (A/mm²)</translation>
    </message>
    <message>
        <source>设计结论</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>初级槽满率 K1</source>
        <translation>Primary slot fill K1</translation>
    </message>
    <message>
        <source>次级槽满率 K2</source>
        <translation>Secondary slot fill K2</translation>
    </message>
    <message>
        <source>S1 实际电压调整率</source>
        <translation>S1 actual regulation</translation>
    </message>
    <message>
        <source>铁心已知</source>
        <translation>Given core</translation>
    </message>
</context>
<context>
    <name>eidesign::ui::CalibrationDialog</name>
    <message>
        <source>JSON 文件 (*.json)</source>
        <extracomment>The file dialogs&apos; filter of measurement and profile files.</extracomment>
        <translation>JSON files (*.json)</translation>
    </message>
    <message>
        <source>由样机校准(&amp;B)…</source>
        <extracomment>Design &gt; Calibrate from a wound unit: fits a shop profile to measurements of a unit.</extracomment>
        <translation>Cali&amp;brate from a Wound Unit…</translation>
    </message>
    <message>
        <source>由样机校准</source>
        <extracomment>Title of the dialog that calibrates the estimates from a wound unit.</extracomment>
        <translation>Calibrate from a wound unit</translation>
    </message>
    <message>
        <source>在下框中填写按此设计绕制的样机的实测值（JSON，键名同命令行 --calibrate）：空载电流与功率、次级开路与负载电压、绕组电阻、各槽绕组厚度及可选的一小时温升。</source>
        <extracomment>Calibration dialog: what to type into the measurements box.</extracomment>
        <translation>Type below what you measured on a unit wound to this design (JSON, the keys of the command line&apos;s --calibrate): the no-load current and watts, the secondaries&apos; open-circuit and loaded voltages, the winding resistances, the build of each slot and, optionally, the rise after an hour.</translation>
    </message>
    <message>
        <source>打开(&amp;O)…</source>
        <extracomment>Calibration dialog: opens a measurements file into the box.</extracomment>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>拟合(&amp;F)</source>
        <extracomment>Calibration dialog: fits the factors to the measurements.</extracomment>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>我的车间</source>
        <extracomment>Calibration dialog: the shop profile&apos;s name, before it is saved.</extracomment>
        <translation>My workshop</translation>
    </message>
    <message>
        <source>保存配置(&amp;S)…</source>
        <extracomment>Calibration dialog: saves the fitted factors as a shop profile file.</extracomment>
        <translation>&amp;Save Profile…</translation>
    </message>
    <message>
        <source>用于本设计(&amp;U)</source>
        <extracomment>Calibration dialog: takes the fitted profile for this window&apos;s estimates.</extracomment>
        <translation>&amp;Use for This Design</translation>
    </message>
    <message>
        <source>配置名称</source>
        <extracomment>Calibration dialog: the label of the profile&apos;s name box.</extracomment>
        <translation>Profile name</translation>
    </message>
    <message>
        <source>打开测量值</source>
        <extracomment>Title of the file dialog that opens a unit&apos;s measurements.</extracomment>
        <translation>Open Measurements</translation>
    </message>
    <message>
        <source>无法读取此文件。</source>
        <extracomment>A measurements file that cannot be read.</extracomment>
        <translation>This file cannot be read.</translation>
    </message>
    <message>
        <source>保存车间配置</source>
        <extracomment>Title of the file dialog that saves a shop profile.</extracomment>
        <translation>Save Shop Profile</translation>
    </message>
</context>
<context>
    <name>eidesign::ui::ConstructionDialog</name>
    <message>
        <source>绕制结构(&amp;B)…</source>
        <extracomment>Design &gt; Construction: the dialog of the bobbin, the tape, the wraps, the margins, the insulation class and the ambient.</extracomment>
        <translation>Constructio&amp;n…</translation>
    </message>
    <message>
        <source>绕制结构</source>
        <extracomment>Title of the Construction dialog.</extracomment>
        <translation>Construction</translation>
    </message>
    <message>
        <source>骨架、层间胶带、包扎与留边计入绕组的堆叠高度和槽满率；绝缘等级与环境温度给出温升限值。</source>
        <extracomment>The sentence at the top of the Construction dialog.</extracomment>
        <translation>The bobbin, the interlayer tape, the wraps and the margins go into the windings&apos; build and the slot fills; the insulation class and the ambient give the rise limit.</translation>
    </message>
    <message>
        <source>两格骨架（初级、次级各一格）</source>
        <extracomment>Construction: the method&apos;s bobbin of two sections side by side.</extracomment>
        <translation>Two-section bobbin (the primary in one, the secondaries in the other)</translation>
    </message>
    <message>
        <source>单格骨架（次级绕在初级之上）</source>
        <extracomment>Construction: one section, the secondaries wound over the primary.</extracomment>
        <translation>Single-section bobbin (the secondaries over the primary)</translation>
    </message>
    <message>
        <source>骨架：</source>
        <extracomment>Construction: the bobbin.</extracomment>
        <translation>Bobbin:</translation>
    </message>
    <message>
        <source>无</source>
        <extracomment>Construction: no tape between layers.</extracomment>
        <translation>None</translation>
    </message>
    <message>
        <source>每两层之间</source>
        <extracomment>Construction: tape between every two layers.</extracomment>
        <translation>Between every two layers</translation>
    </message>
    <message>
        <source>层间电压超过 50 V 处</source>
        <extracomment>Construction: tape where the voltage between two layers is above 50 V.</extracomment>
        <translation>Where the voltage between two layers is above 50 V</translation>
    </message>
    <message>
        <source>层间胶带：</source>
        <extracomment>Construction: the interlayer tape.</extracomment>
        <translation>Interlayer tape:</translation>
    </message>
    <message>
        <source>胶带厚度（mm）：</source>
        <extracomment>Construction: the thickness of one layer of tape, mm.</extracomment>
        <translation>Tape thickness (mm):</translation>
    </message>
    <message>
        <source>绕组间包扎（层）：</source>
        <extracomment>Construction: layers of tape between two windings.</extracomment>
        <translation>Wrap between windings (layers):</translation>
    </message>
    <message>
        <source>外包扎（层）：</source>
        <extracomment>Construction: layers of tape over the outermost winding.</extracomment>
        <translation>Finishing wrap (layers):</translation>
    </message>
    <message>
        <source>单格骨架两侧留边（mm）：</source>
        <extracomment>Construction: the margin at each side of a single-section bobbin, mm.</extracomment>
        <translation>Margin each side, single-section (mm):</translation>
    </message>
    <message>
        <source>%1（%2 °C）</source>
        <extracomment>Construction: an insulation class and its temperature, as &quot;B (130 °C)&quot;.</extracomment>
        <translation>%1 (%2 °C)</translation>
    </message>
    <message>
        <source>绝缘等级：</source>
        <extracomment>Construction: the insulation class.</extracomment>
        <translation>Insulation class:</translation>
    </message>
    <message>
        <source>环境温度（°C）：</source>
        <extracomment>Construction: the ambient temperature, degrees C.</extracomment>
        <translation>Ambient (°C):</translation>
    </message>
</context>
<context>
    <name>eidesign::ui::CoreDimensionsDialog</name>
    <message>
        <source>铁心尺寸(&amp;D)…</source>
        <extracomment>Design &gt; Core dimensions: the dialog of a given core&apos;s tongue, window and outline.</extracomment>
        <translation>Core &amp;dimensions…</translation>
    </message>
    <message>
        <source>铁心尺寸</source>
        <extracomment>Title of the Core dimensions dialog.</extracomment>
        <translation>Core dimensions</translation>
    </message>
    <message>
        <source>非无废料比例的 EI 硅钢片按尺寸给出（毫米）；叠厚仍填在窗体上。总宽、总高为 0 时，旁柱和轭各取舌宽的一半。全部为 0 时按铁心尺寸号计算。</source>
        <extracomment>The sentence at the top of the Core dimensions dialog.</extracomment>
        <translation>An EI lamination that is not scrapless, by its dimensions in mm; the stack stays on the form. An overall width or height of 0 gives outer limbs and a yoke of half the tongue. All 0: the core by its size number.</translation>
    </message>
    <message>
        <source>舌宽 a（mm）：</source>
        <extracomment>Core dimensions: the width of the centre limb, mm.</extracomment>
        <translation>Tongue a (mm):</translation>
    </message>
    <message>
        <source>窗口宽度（mm）：</source>
        <extracomment>Core dimensions: the width of one winding window, mm.</extracomment>
        <translation>Window width (mm):</translation>
    </message>
    <message>
        <source>窗口高度（mm）：</source>
        <extracomment>Core dimensions: the height of the winding window, mm.</extracomment>
        <translation>Window height (mm):</translation>
    </message>
    <message>
        <source>总宽（mm，0 = 推算）：</source>
        <extracomment>Core dimensions: the overall width of the lamination, mm; 0 derives it.</extracomment>
        <translation>Overall width (mm, 0 = derived):</translation>
    </message>
    <message>
        <source>总高（mm，0 = 推算）：</source>
        <extracomment>Core dimensions: the overall height of E and I together, mm; 0 derives it.</extracomment>
        <translation>Overall height (mm, 0 = derived):</translation>
    </message>
    <message>
        <source>按尺寸号(&amp;S)</source>
        <extracomment>Core dimensions: the button that sets every dimension to 0, the core by its size.</extracomment>
        <translation>By &amp;size number</translation>
    </message>
</context>
<context>
    <name>eidesign::ui::CoreQuestionDialog</name>
    <message>
        <source>选择铁心</source>
        <extracomment>Title of the dialog that asks which of two cores to take.</extracomment>
        <translation>Choose the core</translation>
    </message>
    <message>
        <source>这个输出功率用下面两种铁心都可以。请选一种：</source>
        <extracomment>The question above the two core buttons.</extracomment>
        <translation>This output power fits either core. Choose one:</translation>
    </message>
    <message>
        <source>铁心重量 %1 kg：较小的叠片，叠得较厚</source>
        <extracomment>What choosing EI-48 x 30.5 means; %1 is the core weight in kg.</extracomment>
        <translation>Core weight %1 kg: the smaller lamination, with the taller stack</translation>
    </message>
    <message>
        <source>铁心重量 %1 kg：较大的叠片，叠得较薄</source>
        <extracomment>What choosing EI-57 x 19 means; %1 is the core weight in kg.</extracomment>
        <translation>Core weight %1 kg: the larger lamination, with a shorter stack</translation>
    </message>
</context>
<context>
    <name>eidesign::ui::DesignWindow</name>
    <message>
        <source>还没有可打印的设计：请先计算。</source>
        <extracomment>Print pressed before any Calculate has completed.</extracomment>
        <translation>Nothing to print yet: calculate a design first.</translation>
    </message>
    <message>
        <source>输入在上次计算后改动过：预览显示的是上次计算的设计，与窗口里的输入不符。</source>
        <extracomment>Print pressed after an input was edited since the last Calculate.</extracomment>
        <translation>The inputs have changed since the last Calculate: the preview shows the last calculated design, not what the window now holds.</translation>
    </message>
    <message>
        <source>先计算(&amp;C)</source>
        <extracomment>Button of the stale-print question: run Calculate, then preview.</extracomment>
        <translation>&amp;Calculate first</translation>
    </message>
    <message>
        <source>预览上次的设计(&amp;L)</source>
        <extracomment>Button of the stale-print question: preview the last calculated design as it is.</extracomment>
        <translation>Show the &amp;last design</translation>
    </message>
    <message>
        <source>铁心已知</source>
        <extracomment>Check box at the end of the core row: the core is given in the two boxes before it instead of being chosen by the output power. At most 75 px wide with its box (10 Latin letters).</extracomment>
        <translation>Given core</translation>
    </message>
    <message>
        <source>勾选后在左边填入铁心尺寸和叠厚，计算就用这个铁心，不再按输出功率选择</source>
        <extracomment>Tooltip of the Given core check box.</extracomment>
        <translation>Tick, then type the core size and stack to the left: Calculate designs on that core instead of choosing one by the output power</translation>
    </message>
    <message>
        <source>铁心尺寸表 (Alt+↓)</source>
        <extracomment>The arrow in the core size box while the core is given.</extracomment>
        <translation>Core sizes (Alt+Down)</translation>
    </message>
    <message>
        <source>修正(&amp;I)</source>
        <extracomment>Button under the verdict, 62 px wide with its menu arrow; &amp; marks the access key, which must differ from the other buttons&apos; (C, L, P, X) and the menus&apos; (F, E, D, H).</extracomment>
        <translation>F&amp;ix</translation>
    </message>
    <message>
        <source>应用能通过全部检查的最佳修正方案；箭头列出全部方案</source>
        <extracomment>Tooltip of the Fix button.</extracomment>
        <translation>Apply the best remedy that passes every check; the arrow lists every remedy</translation>
    </message>
    <message>
        <source>修正</source>
        <extracomment>What Undo takes back after a Fix, as in &quot;Undo Fix&quot;.</extracomment>
        <translation>Fix</translation>
    </message>
    <message>
        <source>修正方案</source>
        <extracomment>What Undo takes back after a remedy chosen from the Fix list: &quot;Undo Remedy&quot;.</extracomment>
        <translation>Remedy</translation>
    </message>
    <message>
        <source>在其他铁心上找修正方案…(&amp;O)</source>
        <extracomment>Entry of the Fix list on a given core: also prove remedies that replace the core with another table core. Fix never applies those.</extracomment>
        <translation>On &amp;another core…</translation>
    </message>
    <message>
        <source>没有修正方案</source>
        <extracomment>The Fix list of a design that no remedy improves.</extracomment>
        <translation>No remedy</translation>
    </message>
    <message>
        <source>设计已通过全部检查</source>
        <extracomment>The Fix list of a design that passes every check.</extracomment>
        <translation>The design passes every check</translation>
    </message>
    <message>
        <source>请先计算</source>
        <extracomment>The Fix list before a Calculate, or after an input was edited since.</extracomment>
        <translation>Calculate first</translation>
    </message>
    <message>
        <source>这个铁心能带多大负载？(&amp;W)</source>
        <extracomment>Entry of the Fix list and the Design menu: how much more load the core of the design shown can carry.</extracomment>
        <translation>&amp;What can this core carry?</translation>
    </message>
    <message>
        <source>直流</source>
        <extracomment>The mark of a secondary that feeds a rectifier, in the 36 px between its voltage and current boxes (4 Latin letters); a click opens its Rectifier load.</extracomment>
        <translation>DC</translation>
    </message>
    <message>
        <source>右键菜单“整流负载…”可修改或移除。</source>
        <extracomment>Last line of the tooltip of a secondary that feeds a rectifier.</extracomment>
        <translation>Rectifier load… in the right-click menu changes or removes it.</translation>
    </message>
    <message>
        <source>整流负载(&amp;L)…</source>
        <extracomment>Edit &gt; Rectifier load, and the entry of a secondary&apos;s right-click menu: the dialog that gives the DC load a secondary feeds through a rectifier.</extracomment>
        <translation>Rectifier &amp;load…</translation>
    </message>
    <message>
        <source>取消</source>
        <extracomment>Button under Fix while a long search runs (Fix, the Fix list, the capacity), 62 px.</extracomment>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>停止求证，设计不作改动 (Esc)</source>
        <extracomment>Tooltip of the Cancel button of a long search.</extracomment>
        <translation>Stop the search; the design is left as it was (Esc)</translation>
    </message>
    <message>
        <source>正在求证修正方案… (Esc 取消)</source>
        <extracomment>The Fix list while its remedies are being proven, which may take a while.</extracomment>
        <translation>Proving remedies… (Esc cancels)</translation>
    </message>
    <message>
        <source>整流负载：设定这一行的直流要求</source>
        <extracomment>Tooltip of the DC button of a secondary that feeds no rectifier.</extracomment>
        <translation>Rectifier load: set this row&apos;s DC requirement</translation>
    </message>
    <message>
        <source>计算：按输入选铁心并算出全部结果 (Enter)</source>
        <extracomment>Tooltip of the Calculate button.</extracomment>
        <translation>Calculate: choose the core from the inputs and work out every result (Enter)</translation>
    </message>
    <message>
        <source>清零：线径、初级匝数和铁心改回 0，由下次计算重新选择</source>
        <extracomment>Tooltip of the Clear button.</extracomment>
        <translation>Clear: the wire diameters, the primary turns and the core back to 0, for the next Calculate to choose</translation>
    </message>
    <message>
        <source>打印：预览上次计算的设计单 (Ctrl+P)</source>
        <extracomment>Tooltip of the Print button.</extracomment>
        <translation>Print: preview the sheet of the last calculated design (Ctrl+P)</translation>
    </message>
    <message>
        <source>退出程序</source>
        <extracomment>Tooltip of the Exit button.</extracomment>
        <translation>Exit the program</translation>
    </message>
    <message>
        <source>颜色和标记的含义；说明见“帮助 &gt; 说明”(F1)</source>
        <extracomment>Tooltip of the legend under the form.</extracomment>
        <translation>What the colours and marks mean; the guide is Help &gt; Guide (F1)</translation>
    </message>
    <message>
        <source>选择车间配置(&amp;P)…</source>
        <extracomment>Design &gt; Shop Profile: chooses a saved shop profile for the estimates.</extracomment>
        <translation>Shop &amp;Profile…</translation>
    </message>
    <message>
        <source>不用车间配置(&amp;N)</source>
        <extracomment>Design &gt; No Shop Profile: the estimates as the model gives them.</extracomment>
        <translation>&amp;No Shop Profile</translation>
    </message>
    <message>
        <source>选择车间配置</source>
        <extracomment>Title of the file dialog that opens a shop profile.</extracomment>
        <translation>Choose a Shop Profile</translation>
    </message>
    <message>
        <source>JSON 文件 (*.json)</source>
        <translation>JSON files (*.json)</translation>
    </message>
    <message>
        <source>无法读取此文件。</source>
        <extracomment>A shop profile file that cannot be read.</extracomment>
        <translation>This file cannot be read.</translation>
    </message>
    <message>
        <source>不再使用车间配置 %1：%2</source>
        <extracomment>The window&apos;s start: the shop profile chosen last time is refused now (%1 the file, %2 why).</extracomment>
        <translation>The shop profile %1 is no longer chosen: %2</translation>
    </message>
</context>
<context>
    <name>eidesign::ui::DocumentWindow</name>
    <message>
        <source>设计文件 (*.eid)</source>
        <extracomment>The file type of the Open and Save As dialogs.</extracomment>
        <translation>Design files (*.eid)</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <extracomment>The File menu.</extracomment>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>新建(&amp;N)</source>
        <extracomment>File &gt; New: the start-up texts.</extracomment>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>打开(&amp;O)…</source>
        <extracomment>File &gt; Open.</extracomment>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>最近打开(&amp;R)</source>
        <extracomment>File &gt; Open Recent: the last eight design files.</extracomment>
        <translation>Open &amp;Recent</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <extracomment>File &gt; Save.</extracomment>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>另存为(&amp;A)…</source>
        <extracomment>File &gt; Save As.</extracomment>
        <translation>Save &amp;As…</translation>
    </message>
    <message>
        <source>设计名称(&amp;M)…</source>
        <extracomment>File &gt; Design Name: the free text that names the design in its file and report.</extracomment>
        <translation>Design Na&amp;me…</translation>
    </message>
    <message>
        <source>打印(&amp;P)…</source>
        <extracomment>File &gt; Print: the print preview of the report, as the Print button.</extracomment>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <extracomment>File &gt; Exit.</extracomment>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <extracomment>The Help menu.</extracomment>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>关于(&amp;A)</source>
        <extracomment>Help &gt; About.</extracomment>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>（无）</source>
        <extracomment>Open Recent while no design file has been opened or saved yet.</extracomment>
        <translation>(none)</translation>
    </message>
    <message>
        <source>清除列表</source>
        <extracomment>Open Recent &gt; Clear List.</extracomment>
        <translation>Clear List</translation>
    </message>
    <message>
        <source>无法打开“%1”：%2。</source>
        <extracomment>A design file that cannot be opened: %1 its name, %2 why.</extracomment>
        <translation>Cannot open “%1”: %2.</translation>
    </message>
    <message>
        <source>已打开“%1”，但其中有本程序不认识的内容：
%2</source>
        <extracomment>A design file opened with entries this program does not know: %1 its name, %2 them.</extracomment>
        <translation>Opened “%1”, but it holds entries this program does not know:
%2</translation>
    </message>
    <message>
        <source>无法把设计保存到“%1”：%2。
设计仍在窗口中，原有的文件没有改动。</source>
        <extracomment>A save that failed: %1 the file (its folder may be what is wrong), %2 why.</extracomment>
        <translation>The design could not be saved to “%1”: %2.
The design is still in the window; any earlier file is unchanged.</translation>
    </message>
    <message>
        <source>打开设计</source>
        <extracomment>The title of the Open dialog.</extracomment>
        <translation>Open Design</translation>
    </message>
    <message>
        <source>设计另存为</source>
        <extracomment>The title of the Save As dialog.</extracomment>
        <translation>Save Design As</translation>
    </message>
    <message>
        <source>设计名称（写入设计文件和设计单）：</source>
        <extracomment>The prompt of File &gt; Design Name.</extracomment>
        <translation>Name of the design (kept in its file and shown on its report):</translation>
    </message>
    <message>
        <source>设计名称没有改动：%1。</source>
        <extracomment>A design name that is too long: %1 why. The name is left as it was.</extracomment>
        <translation>The design name is unchanged: %1.</translation>
    </message>
    <message>
        <source>EI变压器设计 %1</source>
        <extracomment>Help &gt; About: the program, %1 its version.</extracomment>
        <translation>EI Transformer Designer %1</translation>
    </message>
    <message>
        <source>设计 EI 型铁心的 50 Hz 小型电源变压器（输出功率 500 W 以下）。
以 MIT 许可证发布。</source>
        <extracomment>Help &gt; About: what the program does and its licence.</extracomment>
        <translation>Designs small 50 Hz mains transformers on EI laminations (outputs below 500 W).
Released under the MIT licence.</translation>
    </message>
    <message>
        <source>设计“%1”有未保存的修改。</source>
        <extracomment>Unsaved changes: %1 the design file&apos;s name, or Form1 without one.</extracomment>
        <translation>The design “%1” has unsaved changes.</translation>
    </message>
    <message>
        <source>是否保存修改？</source>
        <extracomment>Unsaved changes: the question under the message.</extracomment>
        <translation>Save the changes?</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <extracomment>The Edit menu.</extracomment>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>撤销(&amp;U)</source>
        <extracomment>Edit &gt; Undo, before any Fix.</extracomment>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>重做(&amp;R)</source>
        <extracomment>Edit &gt; Redo, before any Fix.</extracomment>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>撤销%1(&amp;U)</source>
        <extracomment>Edit &gt; Undo with what it takes back: &quot;Undo Fix&quot;.</extracomment>
        <translation>&amp;Undo %1</translation>
    </message>
    <message>
        <source>重做%1(&amp;R)</source>
        <extracomment>Edit &gt; Redo with what it puts back: &quot;Redo Fix&quot;.</extracomment>
        <translation>&amp;Redo %1</translation>
    </message>
    <message>
        <source>设计(&amp;D)</source>
        <extracomment>The Design menu.</extracomment>
        <translation>&amp;Design</translation>
    </message>
    <message>
        <source>计算(&amp;C)</source>
        <extracomment>Design &gt; Calculate, as the Calculate button.</extracomment>
        <translation>&amp;Calculate</translation>
    </message>
    <message>
        <source>修正(&amp;I)</source>
        <extracomment>Design &gt; Fix, as the Fix button.</extracomment>
        <translation>F&amp;ix</translation>
    </message>
    <message>
        <source>修正方案列表(&amp;R)…</source>
        <extracomment>Design &gt; Remedies: opens the Fix button&apos;s list of proven remedies.</extracomment>
        <translation>&amp;Remedies…</translation>
    </message>
    <message>
        <source>电源(&amp;M)…</source>
        <extracomment>Edit &gt; Supply: the mains&apos; frequency and tolerance.</extracomment>
        <translation>&amp;Supply…</translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <extracomment>The View menu: the form&apos;s zoom.</extracomment>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>说明(&amp;G)</source>
        <extracomment>Help &gt; Guide: what the form does, its checks, colours and commands.</extracomment>
        <translation>&amp;Guide</translation>
    </message>
    <message>
        <source>放大(&amp;I)</source>
        <extracomment>View &gt; Zoom In.</extracomment>
        <translation>Zoom &amp;In</translation>
    </message>
    <message>
        <source>缩小(&amp;O)</source>
        <extracomment>View &gt; Zoom Out.</extracomment>
        <translation>Zoom &amp;Out</translation>
    </message>
    <message>
        <source>原样大小(&amp;A)</source>
        <extracomment>View &gt; Actual Size.</extracomment>
        <translation>&amp;Actual Size</translation>
    </message>
    <message>
        <source>识别变压器(&amp;I)…</source>
        <extracomment>File &gt; Identify a transformer: the turns, wires and capacity of one from its readings.</extracomment>
        <translation>&amp;Identify a Transformer…</translation>
    </message>
</context>
<context>
    <name>eidesign::ui::GuideDialog</name>
    <message>
        <source>说明</source>
        <extracomment>The title of Help &gt; Guide.</extracomment>
        <translation>Guide</translation>
    </message>
</context>
<context>
    <name>eidesign::ui::IdentifyDialog</name>
    <message>
        <source>识别变压器</source>
        <extracomment>Title of the dialog that identifies a transformer from what was measured on it.</extracomment>
        <translation>Identify a Transformer</translation>
    </message>
    <message>
        <source>电源电压 (V)</source>
        <extracomment>Identify dialog: the mains the readings were taken at.</extracomment>
        <translation>Supply voltage (V)</translation>
    </message>
    <message>
        <source>铁心（尺寸x叠厚，mm）</source>
        <extracomment>Identify dialog: the core as lamination size x stack height in mm.</extracomment>
        <translation>Core (size x stack, mm)</translation>
    </message>
    <message>
        <source>测试绕组匝数</source>
        <extracomment>Identify dialog: the turns of the test winding wound over the coil.</extracomment>
        <translation>Test winding turns</translation>
    </message>
    <message>
        <source>测试绕组电压 (V)</source>
        <extracomment>Identify dialog: the volts the test winding shows at the supply.</extracomment>
        <translation>Test winding volts (V)</translation>
    </message>
    <message>
        <source>测电阻时温度 (°C)</source>
        <extracomment>Identify dialog: the windings&apos; temperature when their resistance was read.</extracomment>
        <translation>Temperature at the resistance reading (°C)</translation>
    </message>
    <message>
        <source>绕组</source>
        <extracomment>Identify dialog, windings table: the columns; the first row is the primary.</extracomment>
        <translation>Winding</translation>
    </message>
    <message>
        <source>开路电压 (V)</source>
        <translation>Open-circuit volts (V)</translation>
    </message>
    <message>
        <source>直流电阻 (Ω)</source>
        <translation>DC resistance (Ω)</translation>
    </message>
    <message>
        <source>空载电压 (V)</source>
        <extracomment>Identify dialog, no-load table: the columns, each reading optional.</extracomment>
        <translation>No-load volts (V)</translation>
    </message>
    <message>
        <source>空载电流 (A)</source>
        <translation>No-load current (A)</translation>
    </message>
    <message>
        <source>空载功率 (W)</source>
        <translation>No-load watts (W)</translation>
    </message>
    <message>
        <source>识别(&amp;I)</source>
        <extracomment>Identify dialog: works out the turns, wires and capacity from the readings.</extracomment>
        <translation>&amp;Identify</translation>
    </message>
    <message>
        <source>打开为设计(&amp;O)</source>
        <extracomment>Identify dialog: opens the design the readings identify in the window.</extracomment>
        <translation>&amp;Open as Design</translation>
    </message>
</context>
<context>
    <name>eidesign::ui::RectifierLoadDialog</name>
    <message>
        <source>整流负载：%1</source>
        <extracomment>Title of the dialog that gives a secondary&apos;s rectifier load; %1 the row, as S1.</extracomment>
        <translation>Rectifier load: %1</translation>
    </message>
    <message>
        <source>%1 接整流器和滤波电容。计算按下面的直流要求求出它的交流电压和电流。</source>
        <extracomment>The sentence at the top of the Rectifier load dialog; %1 the row, as S1.</extracomment>
        <translation>%1 feeds a rectifier and a reservoir capacitor. Calculate finds its AC voltage and current from the DC requirement below.</translation>
    </message>
    <message>
        <source>桥式整流</source>
        <extracomment>Rectifier load: the kind of rectifier, a bridge of four diodes.</extracomment>
        <translation>Bridge</translation>
    </message>
    <message>
        <source>全波中心抽头（%1 与 %2，双线并绕）</source>
        <extracomment>Rectifier load: a full-wave centre tap over this row (%1) and the next (%2).</extracomment>
        <translation>Full-wave centre tap (%1 and %2, wound bifilar)</translation>
    </message>
    <message>
        <source>全波中心抽头</source>
        <extracomment>Rectifier load: a full-wave centre tap, which S7 cannot have.</extracomment>
        <translation>Full-wave centre tap</translation>
    </message>
    <message>
        <source>不提供半波整流：它的直流电流会磁化铁心。</source>
        <extracomment>Rectifier load: why there is no half-wave choice.</extracomment>
        <translation>Half-wave is not offered: its DC current magnetises the core.</translation>
    </message>
    <message>
        <source>满载直流电压</source>
        <extracomment>Rectifier load: the DC voltage the rectifier gives at full load, in V.</extracomment>
        <translation>DC voltage at full load</translation>
    </message>
    <message>
        <source>直流电流</source>
        <extracomment>Rectifier load: the DC current of the load, in A.</extracomment>
        <translation>DC current</translation>
    </message>
    <message>
        <source>滤波电容</source>
        <extracomment>Rectifier load: the reservoir capacitor after the rectifier, in µF.</extracomment>
        <translation>Reservoir capacitor</translation>
    </message>
    <message>
        <source>移除(&amp;R)</source>
        <extracomment>Rectifier load: the button that takes the requirement away; the row is typed again.</extracomment>
        <translation>&amp;Remove</translation>
    </message>
</context>
<context>
    <name>eidesign::ui::SupplyDialog</name>
    <message>
        <source>电源</source>
        <extracomment>Title of the dialog that gives the mains: its frequency and tolerance.</extracomment>
        <translation>Supply</translation>
    </message>
    <message>
        <source>频率 (Hz)</source>
        <extracomment>Supply dialog: the mains frequency; 60 alone takes 50/60 of the turns per volt.</extracomment>
        <translation>Frequency (Hz)</translation>
    </message>
    <message>
        <source>电压下限 (%)</source>
        <extracomment>Supply dialog: the low end of the mains tolerance, a percentage from -30 to 0.</extracomment>
        <translation>Mains low (%)</translation>
    </message>
    <message>
        <source>电压上限 (%)</source>
        <extracomment>Supply dialog: the high end of the mains tolerance, a percentage from 0 to 30.</extracomment>
        <translation>Mains high (%)</translation>
    </message>
    <message>
        <source>只用于 60 Hz 时，每伏匝数取 50 Hz 的 50/60；50/60 Hz 按 50 Hz 绕制，两种频率都校核。电压两端的结果见设计表。</source>
        <extracomment>Supply dialog: what the three boxes do.</extracomment>
        <translation>For 60 Hz alone the turns per volt are 50/60 of the 50 Hz ones; a 50/60 Hz design is wound for 50 Hz and judged at both. The design sheet shows the design at both ends of the mains.</translation>
    </message>
</context>
</TS>
