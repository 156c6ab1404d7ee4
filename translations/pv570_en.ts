<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>PdfExport</name>
    <message>
        <source>未命名</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>导出PDF...</source>
        <translation>Export PDF...</translation>
    </message>
    <message>
        <source>把工程的设置、画面和地址写成PDF文档</source>
        <translation>Write the project's settings, screens and addresses as a PDF document</translation>
    </message>
    <message>
        <source>导出PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>正在生成PDF文档...</source>
        <translation>Writing the PDF document...</translation>
    </message>
    <message>
        <source>已导出%1</source>
        <translation>Exported %1</translation>
    </message>
</context>
<context>
    <name>pv570::AboutDialog</name>
    <message>
        <source>关于 PV570</source>
        <translation>About PV570</translation>
    </message>
    <message>
        <source>PV570 上位机画面设置工具</source>
        <translation>PV570 Screen Configuration Tool</translation>
    </message>
    <message>
        <source>版本号：V4.8.2</source>
        <translation>Version: V4.8.2</translation>
    </message>
    <message>
        <source>本程序是自由软件：您可以依据 GNU 通用公共许可证第 3 版或（任选）更新版本再发布和修改它。本程序不提供任何担保。&lt;br&gt;面板字体取自 GNU Unifont（GPL-2.0-or-later）。&lt;br&gt;&lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;GPL-3.0-or-later&lt;/a&gt;</source>
        <translation>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or (at your option) any later version. It comes with no warranty.&lt;br&gt;The panel&apos;s fonts come from GNU Unifont (GPL-2.0-or-later).&lt;br&gt;&lt;a href=&quot;https://www.gnu.org/licenses/gpl-3.0.html&quot;&gt;GPL-3.0-or-later&lt;/a&gt;</translation>
    </message>
    <message>
        <source>许可证</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>pv570::AddressDock</name>
    <message>
        <source>地址表</source>
        <translation>Address List</translation>
    </message>
    <message>
        <source>筛选:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>筛选</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>导出CSV...</source>
        <translation>Export CSV...</translation>
    </message>
    <message>
        <source>导出CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>地址列表</source>
        <translation>Address list</translation>
    </message>
    <message>
        <source>导出地址表</source>
        <translation>Export Address List</translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>查找引用(&amp;R)</source>
        <translation>Find &amp;References</translation>
    </message>
</context>
<context>
    <name>pv570::AlarmListDialog</name>
    <message>
        <source>报警列表</source>
        <translation>Alarm List</translation>
    </message>
    <message>
        <source>子地址</source>
        <translation>Sub-address</translation>
    </message>
    <message>
        <source>报警列表起始线圈</source>
        <translation>First Coil of the Alarm List</translation>
    </message>
    <message>
        <source>局号:</source>
        <translation>Station:</translation>
    </message>
    <message>
        <source>类型:</source>
        <translation>Area:</translation>
    </message>
    <message>
        <source>地址:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>偏移:</source>
        <translation>Offset:</translation>
    </message>
    <message>
        <source>线圈</source>
        <translation>Coil</translation>
    </message>
    <message>
        <source>报警内容</source>
        <translation>Alarm text</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>pv570::BarTrendPage</name>
    <message>
        <source>属性</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>坐标</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>宽:</source>
        <translation>W:</translation>
    </message>
    <message>
        <source>高:</source>
        <translation>H:</translation>
    </message>
    <message>
        <source>寄存器</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>局号:</source>
        <translation>Station:</translation>
    </message>
    <message>
        <source>类型:</source>
        <translation>Area:</translation>
    </message>
    <message>
        <source>地址:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>子地址</source>
        <translation>Sub-address</translation>
    </message>
    <message>
        <source>寄存器个数:</source>
        <translation>Registers:</translation>
    </message>
    <message>
        <source>子类型:</source>
        <translation>Subtype:</translation>
    </message>
    <message>
        <source>模式:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>十进制</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>有符号数</source>
        <translation>Signed</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>满额度值:</source>
        <translation>Full scale:</translation>
    </message>
    <message>
        <source>零额度值:</source>
        <translation>Zero scale:</translation>
    </message>
    <message>
        <source>方向:</source>
        <translation>Direction:</translation>
    </message>
    <message>
        <source>数据采集:</source>
        <translation>Samples:</translation>
    </message>
    <message>
        <source>点</source>
        <translation>pts</translation>
    </message>
    <message>
        <source>采样间隔:</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>pv570::CanvasWidget</name>
    <message>
        <source>画布</source>
        <translation>Canvas</translation>
    </message>
    <message>
        <source>移动部件</source>
        <translation>Move Component</translation>
    </message>
    <message>
        <source>插入%1</source>
        <translation>Insert %1</translation>
    </message>
    <message>
        <source>选择部件</source>
        <translation>Select Component</translation>
    </message>
</context>
<context>
    <name>pv570::CheckDock</name>
    <message>
        <source>检查</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>检查结果</source>
        <translation>Check results</translation>
    </message>
    <message>
        <source>检查摘要</source>
        <translation>Check summary</translation>
    </message>
</context>
<context>
    <name>pv570::CopyScreenDialog</name>
    <message>
        <source>复制画面</source>
        <translation>Copy Screen</translation>
    </message>
    <message>
        <source>复制%1号画面到:</source>
        <translation>Copy screen %1 to:</translation>
    </message>
</context>
<context>
    <name>pv570::DownloadController</name>
    <message>
        <source>强制下载驱动</source>
        <translation>Force Driver Download</translation>
    </message>
    <message>
        <source>每次下载都先发送协议驱动(按住Ctrl下载也是如此)</source>
        <translation>Send the protocol driver first on every download (as a download with Ctrl held does)</translation>
    </message>
    <message>
        <source>下载修正</source>
        <translation>Download Repairs</translation>
    </message>
</context>
<context>
    <name>pv570::DownloadDialog</name>
    <message>
        <source>下载进度</source>
        <translation>Download progress</translation>
    </message>
</context>
<context>
    <name>pv570::DynamicTextPage</name>
    <message>
        <source>动态文本属性</source>
        <translation>Dynamic Text Properties</translation>
    </message>
    <message>
        <source>倍角</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>反相</source>
        <translation>Inverse</translation>
    </message>
    <message>
        <source>设定</source>
        <translation>Settable</translation>
    </message>
    <message>
        <source>局号:</source>
        <translation>Station:</translation>
    </message>
    <message>
        <source>有符号数</source>
        <translation>Signed</translation>
    </message>
    <message>
        <source>类型:</source>
        <translation>Area:</translation>
    </message>
    <message>
        <source>地址:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>子地址</source>
        <translation>Sub-address</translation>
    </message>
    <message>
        <source>子类型:</source>
        <translation>Subtype:</translation>
    </message>
    <message>
        <source>模式:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>十进制</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>显示文本</source>
        <translation>Display texts</translation>
    </message>
</context>
<context>
    <name>pv570::FunctionKeyPage</name>
    <message>
        <source>功能键属性</source>
        <translation>Function Key Properties</translation>
    </message>
    <message>
        <source>坐标</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>特性</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>反相</source>
        <translation>Inverse</translation>
    </message>
    <message>
        <source>倍角</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>功能键</source>
        <translation>Function key</translation>
    </message>
    <message>
        <source>键:</source>
        <translation>Key:</translation>
    </message>
    <message>
        <source>手形</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>隐形</source>
        <translation>Hidden</translation>
    </message>
    <message>
        <source>加密</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>设定线圈</source>
        <translation>Set coil</translation>
    </message>
    <message>
        <source>画面跳转</source>
        <translation>Go to screen</translation>
    </message>
    <message>
        <source>设定寄存器</source>
        <translation>Set register</translation>
    </message>
    <message>
        <source>画面</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>报警列表</source>
        <translation>Alarm List</translation>
    </message>
    <message>
        <source>时间/日期</source>
        <translation>Time/date</translation>
    </message>
    <message>
        <source>跳转至:</source>
        <translation>Go to:</translation>
    </message>
    <message>
        <source>线圈</source>
        <translation>Coil</translation>
    </message>
    <message>
        <source>局号:</source>
        <translation>Station:</translation>
    </message>
    <message>
        <source>类型:</source>
        <translation>Area:</translation>
    </message>
    <message>
        <source>地址:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>子地址</source>
        <translation>Sub-address</translation>
    </message>
    <message>
        <source>子类型:</source>
        <translation>Subtype:</translation>
    </message>
    <message>
        <source>设定为ON</source>
        <translation>Set ON</translation>
    </message>
    <message>
        <source>设定为OFF</source>
        <translation>Set OFF</translation>
    </message>
    <message>
        <source>取反</source>
        <translation>Toggle</translation>
    </message>
    <message>
        <source>瞬时ON</source>
        <translation>Momentary ON</translation>
    </message>
    <message>
        <source>参数:</source>
        <translation>Value:</translation>
    </message>
    <message>
        <source>格式:</source>
        <translation>Format:</translation>
    </message>
</context>
<context>
    <name>pv570::ImageGaugePane</name>
    <message>
        <source>画面数据容量</source>
        <translation>Screen data size</translation>
    </message>
</context>
<context>
    <name>pv570::ImportDialog</name>
    <message>
        <source>导入旧的工程文件</source>
        <translation>Import an old project file</translation>
    </message>
    <message>
        <source>转换进度</source>
        <translation>Conversion progress</translation>
    </message>
    <message>
        <source>转换状态</source>
        <translation>Conversion state</translation>
    </message>
    <message>
        <source>正在转换旧的工程数据...........</source>
        <translation>Converting the old project data...........</translation>
    </message>
    <message>
        <source>开始转换</source>
        <translation>Start conversion</translation>
    </message>
    <message>
        <source>取   消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>pv570::ImportOldCommand</name>
    <message>
        <source>PV570 旧工程数据文件(*.qrm);;所有文件(*.*)</source>
        <translation>PV570 old project files (*.qrm);;All files (*.*)</translation>
    </message>
    <message>
        <source>PV570文件 (*.kdp)</source>
        <translation>PV570 files (*.kdp)</translation>
    </message>
</context>
<context>
    <name>pv570::LightPage</name>
    <message>
        <source>指示灯属性</source>
        <translation>Light Properties</translation>
    </message>
    <message>
        <source>坐标</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>特性</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>倍角</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>种类:</source>
        <translation>Shape:</translation>
    </message>
    <message>
        <source>逻辑:</source>
        <translation>Logic:</translation>
    </message>
    <message>
        <source>线圈</source>
        <translation>Coil</translation>
    </message>
    <message>
        <source>局号:</source>
        <translation>Station:</translation>
    </message>
    <message>
        <source>类型:</source>
        <translation>Area:</translation>
    </message>
    <message>
        <source>地址:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>子地址</source>
        <translation>Sub-address</translation>
    </message>
    <message>
        <source>偏移:</source>
        <translation>Offset:</translation>
    </message>
    <message>
        <source>子类型:</source>
        <translation>Subtype:</translation>
    </message>
</context>
<context>
    <name>pv570::MainWindow</name>
    <message>
        <source>PV570 画面数据文件(*.kdp);;PV570 工程 JSON (*.json);;所有文件(*.*)</source>
        <translation>PV570 screen data files (*.kdp);;PV570 project JSON (*.json);;All files (*.*)</translation>
    </message>
    <message>
        <source>PV570文件 (*.kdp)</source>
        <translation>PV570 files (*.kdp)</translation>
    </message>
    <message>
        <source>PV570 工程 JSON (*.json)</source>
        <translation>PV570 project JSON (*.json)</translation>
    </message>
    <message>
        <source>新建工程(&amp;N)</source>
        <translation>&amp;New Project</translation>
    </message>
    <message>
        <source>创建新工程文档
新建工程(Ctrl+N)</source>
        <translation>Create a new project
New Project (Ctrl+N)</translation>
    </message>
    <message>
        <source>打开工程(&amp;O)...</source>
        <translation>&amp;Open Project...</translation>
    </message>
    <message>
        <source>打开一个现有工程文档
打开工程(Ctrl+O)</source>
        <translation>Open an existing project
Open Project (Ctrl+O)</translation>
    </message>
    <message>
        <source>保存工程(&amp;S)</source>
        <translation>&amp;Save Project</translation>
    </message>
    <message>
        <source>保存当前工程文档
保存工程(Ctrl+S)</source>
        <translation>Save the current project
Save Project (Ctrl+S)</translation>
    </message>
    <message>
        <source>工程另存为(&amp;A)...</source>
        <translation>Save Project &amp;As...</translation>
    </message>
    <message>
        <source>将活动文档以一个新文件名保存
另存为</source>
        <translation>Save the current project under a new name
Save As</translation>
    </message>
    <message>
        <source>PLC选择(P)...</source>
        <translation>&amp;PLC Selection...</translation>
    </message>
    <message>
        <source>选择通信口(C)...</source>
        <translation>&amp;Communication Port...</translation>
    </message>
    <message>
        <source>下载数据(D)</source>
        <translation>&amp;Download</translation>
    </message>
    <message>
        <source>下载画面数据至PV570
下载数据</source>
        <translation>Download the screen data to the PV570
Download</translation>
    </message>
    <message>
        <source>导入旧工程</source>
        <translation>Import Old Project</translation>
    </message>
    <message>
        <source>导入一个旧工程文档
导入旧工程</source>
        <translation>Convert an old project and open it
Import Old Project</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>退出应用程序；提示保存文档
退出</source>
        <translation>Quit the application; asks to save the project
Exit</translation>
    </message>
    <message>
        <source>撤销(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>撤销上一步操作
撤销(Ctrl+Z)</source>
        <translation>Undo the last action
Undo (Ctrl+Z)</translation>
    </message>
    <message>
        <source>重做(&amp;R)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>重做撤销的操作
重做(Ctrl+Y)</source>
        <translation>Redo the action undone
Redo (Ctrl+Y)</translation>
    </message>
    <message>
        <source>剪切(&amp;T)</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>剪切被选对象并将其置于剪贴板上
剪切(Ctrl+X)</source>
        <translation>Cut the selection and put it on the clipboard
Cut (Ctrl+X)</translation>
    </message>
    <message>
        <source>复制(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>复制被选对象并将其置于剪贴板上
复制(Ctrl+C)</source>
        <translation>Copy the selection and put it on the clipboard
Copy (Ctrl+C)</translation>
    </message>
    <message>
        <source>粘贴(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>插入剪贴板内容
粘贴(Ctrl+V)</source>
        <translation>Insert the clipboard contents
Paste (Ctrl+V)</translation>
    </message>
    <message>
        <source>工具栏(&amp;T)</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>显示或隐藏工具栏
显隐工具栏</source>
        <translation>Show or hide the toolbar
Toggle Toolbar</translation>
    </message>
    <message>
        <source>状态栏(&amp;S)</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>显示或隐藏状态栏
显隐状态栏</source>
        <translation>Show or hide the status bar
Toggle Status Bar</translation>
    </message>
    <message>
        <source>新建画面</source>
        <translation>New Screen</translation>
    </message>
    <message>
        <source>创建新画面
新建画面</source>
        <translation>Create a new screen
New Screen</translation>
    </message>
    <message>
        <source>复制画面(&amp;C)</source>
        <translation>&amp;Copy Screen</translation>
    </message>
    <message>
        <source>复制当前画面到新画面
复制画面</source>
        <translation>Copy the current screen to a new screen
Copy Screen</translation>
    </message>
    <message>
        <source>删除画面(&amp;D)</source>
        <translation>&amp;Delete Screen</translation>
    </message>
    <message>
        <source>删除当前画面
删除画面</source>
        <translation>Delete the current screen
Delete Screen</translation>
    </message>
    <message>
        <source>删除部件(&amp;P)</source>
        <translation>Delete Com&amp;ponent</translation>
    </message>
    <message>
        <source>设置PV570(&amp;S)</source>
        <translation>PV570 &amp;Settings</translation>
    </message>
    <message>
        <source>设置PV570初始画面号,口令等
设置PV570</source>
        <translation>Set the PV570&apos;s start screen, password and more
PV570 Settings</translation>
    </message>
    <message>
        <source>报警列表(&amp;L)</source>
        <translation>Alarm &amp;List</translation>
    </message>
    <message>
        <source>设置报警列表内容
报警列表</source>
        <translation>Edit the texts of the alarm list
Alarm List</translation>
    </message>
    <message>
        <source>指示灯</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>指示灯
指示灯</source>
        <translation>Light
Light</translation>
    </message>
    <message>
        <source>功能键</source>
        <translation>Function Key</translation>
    </message>
    <message>
        <source>功能键
功能键</source>
        <translation>Function Key
Function Key</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>文本
文本</source>
        <translation>Text
Text</translation>
    </message>
    <message>
        <source>动态文本</source>
        <translation>Dynamic Text</translation>
    </message>
    <message>
        <source>动态文本
动态文本</source>
        <translation>Dynamic Text
Dynamic Text</translation>
    </message>
    <message>
        <source>寄存器</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>寄存器
寄存器</source>
        <translation>Register
Register</translation>
    </message>
    <message>
        <source>棒状图</source>
        <translation>Bar Graph</translation>
    </message>
    <message>
        <source>棒状图
棒状图</source>
        <translation>Bar Graph
Bar Graph</translation>
    </message>
    <message>
        <source>趋势图</source>
        <translation>Trend Graph</translation>
    </message>
    <message>
        <source>趋势图
趋势图</source>
        <translation>Trend Graph
Trend Graph</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>图片
图片</source>
        <translation>Picture
Picture</translation>
    </message>
    <message>
        <source>关于 PV570(&amp;A)...</source>
        <translation>&amp;About PV570...</translation>
    </message>
    <message>
        <source>显示程序信息，版本号和版权
关于</source>
        <translation>Show the program information, version number and copyright
About</translation>
    </message>
    <message>
        <source>画面属性</source>
        <translation>Screen Properties</translation>
    </message>
    <message>
        <source>修改当前画面属性
画面属性</source>
        <translation>Change the properties of the current screen
Screen Properties</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>查看(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>工具(&amp;T)</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>部件(&amp;P)</source>
        <translation>&amp;Components</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>功能</source>
        <translation>Functions</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>状态栏</source>
        <translation>Status bar</translation>
    </message>
    <message>
        <source>无协议</source>
        <translation>No protocol</translation>
    </message>
    <message>
        <source>协议</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>编辑区</source>
        <translation>Editing area</translation>
    </message>
    <message>
        <source>画面列表</source>
        <translation>Screen list</translation>
    </message>
    <message>
        <source>画面</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>描述</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>画布框</source>
        <translation>Canvas frame</translation>
    </message>
    <message>
        <source>属性页</source>
        <translation>Property page</translation>
    </message>
    <message>
        <source>部件属性</source>
        <translation>Component properties</translation>
    </message>
    <message>
        <source>无标题</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>撤销 %1(&amp;U)</source>
        <translation>&amp;Undo %1</translation>
    </message>
    <message>
        <source>重做 %1(&amp;R)</source>
        <translation>&amp;Redo %1</translation>
    </message>
    <message>
        <source>选择部件</source>
        <translation>Select Component</translation>
    </message>
    <message>
        <source>打开工程</source>
        <translation>Open Project</translation>
    </message>
    <message>
        <source>工程另存为</source>
        <translation>Save Project As</translation>
    </message>
    <message>
        <source>PLC选择</source>
        <translation>PLC Selection</translation>
    </message>
    <message>
        <source>设置PV570</source>
        <translation>PV570 Settings</translation>
    </message>
    <message>
        <source>报警列表</source>
        <translation>Alarm List</translation>
    </message>
    <message>
        <source>删除部件</source>
        <translation>Delete Component</translation>
    </message>
    <message>
        <source>粘贴部件</source>
        <translation>Paste Component</translation>
    </message>
    <message>
        <source>复制画面</source>
        <translation>Copy Screen</translation>
    </message>
    <message>
        <source>删除画面</source>
        <translation>Delete Screen</translation>
    </message>
    <message>
        <source>所选部件没有PLC地址</source>
        <translation>The selected component has no PLC address</translation>
    </message>
    <message>
        <source>全选(&amp;A)</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>选择当前画面上的全部部件
全选(Ctrl+A)</source>
        <translation>Select every component of the current screen
Select All (Ctrl+A)</translation>
    </message>
    <message>
        <source>查找/替换(&amp;F)...</source>
        <translation>&amp;Find/Replace...</translation>
    </message>
    <message>
        <source>在整个工程中查找和替换文字与地址
查找/替换(Ctrl+F)</source>
        <translation>Find and replace texts and addresses across the project
Find/Replace (Ctrl+F)</translation>
    </message>
    <message>
        <source>查找引用(&amp;R)</source>
        <translation>Find &amp;References</translation>
    </message>
    <message>
        <source>列出读写所选部件的PLC地址的全部部件和设置
查找引用(Shift+F12)</source>
        <translation>List every component and setting that reads or writes the selected component's PLC address
Find References (Shift+F12)</translation>
    </message>
    <message>
        <source>导出文字与地址表...</source>
        <translation>Export Text and Address Table...</translation>
    </message>
    <message>
        <source>把工程的文字和地址写成一个表格文件(CSV)
导出文字与地址表</source>
        <translation>Write the project's texts and addresses as one table (CSV)
Export Text and Address Table</translation>
    </message>
    <message>
        <source>导入文字与地址表...</source>
        <translation>Import Text and Address Table...</translation>
    </message>
    <message>
        <source>从表格文件(CSV)读回改过的文字和地址
导入文字与地址表</source>
        <translation>Read changed texts and addresses back from a table (CSV)
Import Text and Address Table</translation>
    </message>
    <message>
        <source>放大(&amp;I)</source>
        <translation>Zoom &amp;In</translation>
    </message>
    <message>
        <source>放大画布
放大(Ctrl++)</source>
        <translation>Show the canvas larger
Zoom In (Ctrl++)</translation>
    </message>
    <message>
        <source>缩小(&amp;O)</source>
        <translation>Zoom &amp;Out</translation>
    </message>
    <message>
        <source>缩小画布
缩小(Ctrl+-)</source>
        <translation>Show the canvas smaller
Zoom Out (Ctrl+-)</translation>
    </message>
    <message>
        <source>原大(&amp;Z)</source>
        <translation>Actual Si&amp;ze</translation>
    </message>
    <message>
        <source>画布恢复原来的大小
原大(Ctrl+0)</source>
        <translation>Show the canvas at its own size
Actual Size (Ctrl+0)</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Align Left</translation>
    </message>
    <message>
        <source>所选部件的左边对齐到它们外框的左边
左对齐(Ctrl+Shift+Left)</source>
        <translation>Align the left edges of the selected components to their box
Align Left (Ctrl+Shift+Left)</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Align Right</translation>
    </message>
    <message>
        <source>所选部件的右边对齐到它们外框的右边
右对齐(Ctrl+Shift+Right)</source>
        <translation>Align the right edges of the selected components to their box
Align Right (Ctrl+Shift+Right)</translation>
    </message>
    <message>
        <source>顶端对齐</source>
        <translation>Align Top</translation>
    </message>
    <message>
        <source>所选部件的上边对齐到它们外框的上边
顶端对齐(Ctrl+Shift+Up)</source>
        <translation>Align the top edges of the selected components to their box
Align Top (Ctrl+Shift+Up)</translation>
    </message>
    <message>
        <source>底端对齐</source>
        <translation>Align Bottom</translation>
    </message>
    <message>
        <source>所选部件的下边对齐到它们外框的下边
底端对齐(Ctrl+Shift+Down)</source>
        <translation>Align the bottom edges of the selected components to their box
Align Bottom (Ctrl+Shift+Down)</translation>
    </message>
    <message>
        <source>水平居中</source>
        <translation>Centre Horizontally</translation>
    </message>
    <message>
        <source>所选部件的中心对齐到它们外框的竖直中线
水平居中(Ctrl+Shift+H)</source>
        <translation>Centre the selected components on the vertical centre line of their box
Centre Horizontally (Ctrl+Shift+H)</translation>
    </message>
    <message>
        <source>垂直居中</source>
        <translation>Centre Vertically</translation>
    </message>
    <message>
        <source>所选部件的中心对齐到它们外框的水平中线
垂直居中(Ctrl+Shift+V)</source>
        <translation>Centre the selected components on the horizontal centre line of their box
Centre Vertically (Ctrl+Shift+V)</translation>
    </message>
    <message>
        <source>水平等距分布</source>
        <translation>Distribute Horizontally</translation>
    </message>
    <message>
        <source>使所选部件左右之间的间隔相等
水平等距分布</source>
        <translation>Make the gaps between the selected components equal across
Distribute Horizontally</translation>
    </message>
    <message>
        <source>垂直等距分布</source>
        <translation>Distribute Vertically</translation>
    </message>
    <message>
        <source>使所选部件上下之间的间隔相等
垂直等距分布</source>
        <translation>Make the gaps between the selected components equal down
Distribute Vertically</translation>
    </message>
    <message>
        <source>对齐(&amp;L)</source>
        <translation>A&amp;lign</translation>
    </message>
    <message>
        <source>对齐工具栏(&amp;L)</source>
        <translation>A&amp;lignment Toolbar</translation>
    </message>
    <message>
        <source>显示或隐藏对齐工具栏
显隐对齐工具栏</source>
        <translation>Show or hide the alignment toolbar
Toggle Alignment Toolbar</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>画布与属性页</source>
        <translation>Canvas and page</translation>
    </message>
    <message>
        <source>属性页框</source>
        <translation>Page frame</translation>
    </message>
</context>
<context>
    <name>pv570::NewScreenDialog</name>
    <message>
        <source>新建画面</source>
        <translation>New Screen</translation>
    </message>
    <message>
        <source>画面号:</source>
        <translation>Screen number:</translation>
    </message>
    <message>
        <source>画面描述:</source>
        <translation>Description:</translation>
    </message>
</context>
<context>
    <name>pv570::PanelSettingsDialog</name>
    <message>
        <source>设置PV570</source>
        <translation>PV570 Settings</translation>
    </message>
    <message>
        <source>关闭背景光</source>
        <translation>Backlight off</translation>
    </message>
    <message>
        <source>显示画面</source>
        <translation>Show screen</translation>
    </message>
    <message>
        <source>自动变换显示画面,</source>
        <translation>Change screens automatically,</translation>
    </message>
    <message>
        <source>报告当前画面号</source>
        <translation>Report the current screen number</translation>
    </message>
    <message>
        <source>使用时钟模块</source>
        <translation>Use the clock module</translation>
    </message>
    <message>
        <source>对应N15:65535</source>
        <translation>register N15:65535</translation>
    </message>
    <message>
        <source>PV570参数</source>
        <translation>PV570 Parameters</translation>
    </message>
    <message>
        <source>初始画面号:</source>
        <translation>Start screen:</translation>
    </message>
    <message>
        <source>口令:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>屏幕保护:</source>
        <translation>Screen saver:</translation>
    </message>
    <message>
        <source>PV570控制</source>
        <translation>PV570 Control</translation>
    </message>
    <message>
        <source>控制寄存器号:</source>
        <translation>Control register:</translation>
    </message>
    <message>
        <source>PLC局号:</source>
        <translation>PLC station:</translation>
    </message>
    <message>
        <source>状态控制</source>
        <translation>Status Control</translation>
    </message>
    <message>
        <source>控制蜂鸣器</source>
        <translation>Control the buzzer</translation>
    </message>
    <message>
        <source>外围控制</source>
        <translation>Peripheral Control</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>pv570::PicturePage</name>
    <message>
        <source>图片属性</source>
        <translation>Picture Properties</translation>
    </message>
    <message>
        <source>宽:</source>
        <translation>W:</translation>
    </message>
    <message>
        <source>高:</source>
        <translation>H:</translation>
    </message>
</context>
<context>
    <name>pv570::PlcDialog</name>
    <message>
        <source>PLC选择</source>
        <translation>PLC Selection</translation>
    </message>
    <message>
        <source>PLC厂家及类型:</source>
        <translation>PLC make and model:</translation>
    </message>
    <message>
        <source>设置通信参数</source>
        <translation>Communication Settings</translation>
    </message>
    <message>
        <source>波特率</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>数据位</source>
        <translation>Data bits</translation>
    </message>
    <message>
        <source>停止位</source>
        <translation>Stop bits</translation>
    </message>
    <message>
        <source>校验位</source>
        <translation>Parity</translation>
    </message>
    <message>
        <source>选项</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>局号:</source>
        <translation>Station:</translation>
    </message>
    <message>
        <source>超时:</source>
        <translation>Timeout:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>pv570::PortDialog</name>
    <message>
        <source>选择通信口</source>
        <translation>Select Communication Port</translation>
    </message>
    <message>
        <source>选择计算机的通信口用于下载画面数据...</source>
        <translation>Choose the computer&apos;s serial port for downloading the screen data...</translation>
    </message>
    <message>
        <source>通信口:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>pv570::ProjectFiles</name>
    <message>
        <source>文件%1在打开或上次保存之后已被其他程序修改。
覆盖: 用这里的工程替换它, 其他程序的修改将丢失
另存为: 把这里的工程存到别的文件
取消: 不保存</source>
        <translation>The file %1 was changed by another program since it was opened or last saved.
Overwrite: replace it with the project here; the other program's changes are lost
Save As: save the project here to another file
Cancel: do not save</translation>
    </message>
    <message>
        <source>工程文件%1已从磁盘上删除。
这里的工程还在, 保存时会重新写入该文件。</source>
        <translation>The project file %1 was removed from the disk.
The project here is kept; saving writes the file again.</translation>
    </message>
    <message>
        <source>工程文件%1已被其他程序修改。
这里的工程没有变化; 保存时会先问是否覆盖。</source>
        <translation>The project file %1 was changed by another program.
The project here is unchanged; saving asks first whether to overwrite the file.</translation>
    </message>
</context>
<context>
    <name>pv570::QtAsker</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Recover</translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>以后再说</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>另存为...</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>不保存(&amp;N)</source>
        <translation>Do&amp;n&apos;t Save</translation>
    </message>
</context>
<context>
    <name>pv570::RegisterPage</name>
    <message>
        <source>寄存器属性</source>
        <translation>Register Properties</translation>
    </message>
    <message>
        <source>倍角</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>反相</source>
        <translation>Inverse</translation>
    </message>
    <message>
        <source>位数:</source>
        <translation>Digits:</translation>
    </message>
    <message>
        <source>小数位:</source>
        <translation>Decimals:</translation>
    </message>
    <message>
        <source>有符号数</source>
        <translation>Signed</translation>
    </message>
    <message>
        <source>模式:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>十进制</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>局号:</source>
        <translation>Station:</translation>
    </message>
    <message>
        <source>类型:</source>
        <translation>Area:</translation>
    </message>
    <message>
        <source>地址:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>子地址</source>
        <translation>Sub-address</translation>
    </message>
    <message>
        <source>寄存器个数:</source>
        <translation>Registers:</translation>
    </message>
    <message>
        <source>子类型:</source>
        <translation>Subtype:</translation>
    </message>
    <message>
        <source>设  定</source>
        <translation>Settable</translation>
    </message>
    <message>
        <source>加  密</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>上下限</source>
        <translation>Limits</translation>
    </message>
    <message>
        <source>数据类型:</source>
        <translation>Data type:</translation>
    </message>
    <message>
        <source>输入上限:</source>
        <translation>Input max:</translation>
    </message>
    <message>
        <source>输入下限:</source>
        <translation>Input min:</translation>
    </message>
    <message>
        <source>工程量上限:</source>
        <translation>Eng. max:</translation>
    </message>
    <message>
        <source>工程量下限:</source>
        <translation>Eng. min:</translation>
    </message>
</context>
<context>
    <name>pv570::ScreenDialogs</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>pv570::ScreenPage</name>
    <message>
        <source>画面属性</source>
        <translation>Screen Properties</translation>
    </message>
    <message>
        <source>画面描述:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>按向上键至画面:</source>
        <translation>Up key to screen:</translation>
    </message>
    <message>
        <source>按向下键至画面:</source>
        <translation>Down key to screen:</translation>
    </message>
</context>
<context>
    <name>pv570::SimulateController</name>
    <message>
        <source>模拟运行</source>
        <translation>Simulate</translation>
    </message>
    <message>
        <source>编译工程并在虚拟面板上运行, 不经通信口</source>
        <translation>Compile the project and run it on the virtual panel, without a port</translation>
    </message>
    <message>
        <source>模拟运行(F5)</source>
        <translation>Simulate (F5)</translation>
    </message>
    <message>
        <source>未命名工程</source>
        <translation>Untitled project</translation>
    </message>
    <message>
        <source>在线模拟...</source>
        <translation>Simulate Online...</translation>
    </message>
    <message>
        <source>编译工程并在虚拟面板上运行, 经Modbus连接真实的PLC</source>
        <translation>Compile the project and run it on the virtual panel against a real PLC over Modbus</translation>
    </message>
    <message>
        <source>在线模拟(Shift+F5)</source>
        <translation>Simulate Online (Shift+F5)</translation>
    </message>
    <message>
        <source>在线模拟</source>
        <translation>Simulate Online</translation>
    </message>
    <message>
        <source>高字在前</source>
        <translation>high word first</translation>
    </message>
    <message>
        <source>低字在前</source>
        <translation>low word first</translation>
    </message>
</context>
<context>
    <name>pv570::SplashWindow</name>
    <message>
        <source>PV570 上位机画面设置工具</source>
        <translation>PV570 Screen Configuration Tool</translation>
    </message>
</context>
<context>
    <name>pv570::TextGridWidget</name>
    <message>
        <source>显示文本</source>
        <translation>Display texts</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>pv570::TextPage</name>
    <message>
        <source>文本属性</source>
        <translation>Text Properties</translation>
    </message>
    <message>
        <source>倍角</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>反相</source>
        <translation>Inverse</translation>
    </message>
    <message>
        <source>文字串:</source>
        <translation>Text:</translation>
    </message>
</context>
<context>
    <name>pv570::ScreenListModel</name>
    <message>
        <source>画面</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>描述</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>pv570::ScreenListView</name>
    <message>
        <source>画面列表</source>
        <translation>Screen list</translation>
    </message>
</context>
<context>
    <name>pv570::PageArea</name>
    <message>
        <source>属性页</source>
        <translation>Property page</translation>
    </message>
    <message>
        <source>部件属性</source>
        <translation>Component properties</translation>
    </message>
</context>
<context>
    <name>pv570::StatusPanes</name>
    <message>
        <source>状态栏</source>
        <translation>Status bar</translation>
    </message>
    <message>
        <source>协议</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>无协议</source>
        <translation>No protocol</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>Ready</translation>
    </message>
</context>
<context>
    <name>pv570::ComponentActions</name>
    <message>
        <source>删除部件</source>
        <translation>Delete Component</translation>
    </message>
    <message>
        <source>粘贴部件</source>
        <translation>Paste Component</translation>
    </message>
</context>
<context>
    <name>pv570::ScreenActions</name>
    <message>
        <source>新建画面</source>
        <translation>New Screen</translation>
    </message>
    <message>
        <source>复制画面</source>
        <translation>Copy Screen</translation>
    </message>
    <message>
        <source>删除画面</source>
        <translation>Delete Screen</translation>
    </message>
</context>
<context>
    <name>pv570::SettingsActions</name>
    <message>
        <source>PLC选择</source>
        <translation>PLC Selection</translation>
    </message>
    <message>
        <source>设置PV570</source>
        <translation>PV570 Settings</translation>
    </message>
    <message>
        <source>报警列表</source>
        <translation>Alarm List</translation>
    </message>
</context>
<context>
    <name>pv570::EditorDocument</name>
    <message>
        <source>置于顶层</source>
        <translation>Bring to Front</translation>
    </message>
</context>
<context>
    <name>pv570::ZoomControl</name>
    <message>
        <source>缩放</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>画布的缩放</source>
        <translation>The canvas's zoom</translation>
    </message>
</context>
<context>
    <name>pv570::FindDock</name>
    <message>
        <source>查找/替换</source>
        <translation>Find/Replace</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Texts</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Addresses</translation>
    </message>
    <message>
        <source>区分大小写</source>
        <translation>Match case</translation>
    </message>
    <message>
        <source>全字匹配</source>
        <translation>Whole word</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>预览替换</source>
        <translation>Preview Replace</translation>
    </message>
    <message>
        <source>替换选中项</source>
        <translation>Replace Ticked</translation>
    </message>
    <message>
        <source>画面</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>字段</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>替换为</source>
        <translation>Replace with</translation>
    </message>
    <message>
        <source>查找内容(&amp;N):</source>
        <translation>Fi&amp;nd:</translation>
    </message>
    <message>
        <source>替换为(&amp;P):</source>
        <translation>Re&amp;place with:</translation>
    </message>
    <message>
        <source>查找内容</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>查找结果</source>
        <translation>Find results</translation>
    </message>
    <message>
        <source>查找状态</source>
        <translation>Find status</translation>
    </message>
    <message>
        <source>要找的文字</source>
        <translation>Text to find</translation>
    </message>
    <message>
        <source>地址或地址范围, 如 A100..A199</source>
        <translation>An address or a range, e.g. A100..A199</translation>
    </message>
    <message>
        <source>新的文字</source>
        <translation>New text</translation>
    </message>
    <message>
        <source>新的起始地址, 如 A300</source>
        <translation>New start address, e.g. A300</translation>
    </message>
    <message>
        <source>没有找到</source>
        <translation>Nothing found</translation>
    </message>
    <message>
        <source>找到 %1 处</source>
        <translation>%1 found</translation>
    </message>
    <message>
        <source>请输入要查找的内容</source>
        <translation>Type what to find</translation>
    </message>
    <message>
        <source>没有可替换的内容</source>
        <translation>Nothing to replace</translation>
    </message>
    <message>
        <source>%1 处将被替换; 去掉不要替换的勾, 再按“替换选中项”</source>
        <translation>%1 to be replaced; untick what to keep, then press “Replace Ticked”</translation>
    </message>
    <message>
        <source>没有选中要替换的项</source>
        <translation>Nothing is ticked to replace</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>已替换 %1 处</source>
        <translation>%1 replaced</translation>
    </message>
    <message>
        <source>全部勾选</source>
        <translation>Tick All</translation>
    </message>
    <message>
        <source>全部不勾选</source>
        <translation>Untick All</translation>
    </message>
</context>
<context>
    <name>pv570::GroupPage</name>
    <message>
        <source>多个部件</source>
        <translation>Several components</translation>
    </message>
    <message>
        <source>所选部件</source>
        <translation>Selected components</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>倍角</source>
        <translation>Double size</translation>
    </message>
    <message>
        <source>反相</source>
        <translation>Inverse</translation>
    </message>
    <message>
        <source>外框位置(点)</source>
        <translation>Box position (dots)</translation>
    </message>
    <message>
        <source>特性</source>
        <translation>Attributes</translation>
    </message>
    <message>
        <source>已选 %1 个部件，外框 %2 x %3 点</source>
        <translation>%1 components selected, box %2 x %3 dots</translation>
    </message>
    <message>
        <source>移动部件</source>
        <translation>Move Components</translation>
    </message>
    <message>
        <source>修改部件</source>
        <translation>Change Components</translation>
    </message>
</context>
<context>
    <name>pv570::TableActions</name>
    <message>
        <source>导出文字与地址表</source>
        <translation>Export Text and Address Table</translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>已写出 %1</source>
        <translation>Wrote %1</translation>
    </message>
    <message>
        <source>导入文字与地址表</source>
        <translation>Import Text and Address Table</translation>
    </message>
    <message>
        <source>%1 中有 %2 行不能导入, 工程没有改动:</source>
        <translation>%2 lines of %1 cannot be imported; the project is unchanged:</translation>
    </message>
    <message>
        <source>第%1行: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>另有 %1 行</source>
        <translation>%1 more lines</translation>
    </message>
    <message>
        <source>表中没有改动</source>
        <translation>The table changes nothing</translation>
    </message>
    <message>
        <source>已导入 %1</source>
        <translation>Imported %1</translation>
    </message>
</context>
<context>
    <name>pv570::OnlineDialog</name>
    <message>
        <source>在线模拟</source>
        <translation>Simulate Online</translation>
    </message>
    <message>
        <source>串口(&amp;S)</source>
        <translation>&amp;Serial port</translation>
    </message>
    <message>
        <source>TCP(&amp;T)</source>
        <translation>&amp;TCP</translation>
    </message>
    <message>
        <source>主机:端口, 如 127.0.0.1:502</source>
        <translation>host:port, e.g. 127.0.0.1:502</translation>
    </message>
    <message>
        <source>低字在前</source>
        <translation>Low word first</translation>
    </message>
    <message>
        <source>高字在前</source>
        <translation>High word first</translation>
    </message>
    <message>
        <source>PLC的地址从1开始(&amp;1)</source>
        <translation>The PLC counts addresses from &amp;1</translation>
    </message>
    <message>
        <source>波特率、校验、数据位、停止位和站号取自工程的通信设置。</source>
        <translation>Baud rate, parity, data and stop bits and the station come from the project's link settings.</translation>
    </message>
    <message>
        <source>32位数值的字序(&amp;W):</source>
        <translation>&amp;Word order of 32-bit values:</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>主机:端口</source>
        <translation>Host:port</translation>
    </message>
    <message>
        <source>字序</source>
        <translation>Word order</translation>
    </message>
</context>
<context>
    <name>pv570::PositionPane</name>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>选区 (%1, %2) %3 x %4</source>
        <translation>Selection (%1, %2) %3 x %4</translation>
    </message>
</context>
</TS>
