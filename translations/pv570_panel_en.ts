<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>pv570::PanelKeypad</name>
    <message>
        <source>键盘: %1</source>
        <translation>Keyboard: %1</translation>
    </message>
</context>
<context>
    <name>pv570::VirtualPanelWindow</name>
    <message>
        <source>PV570 虚拟面板</source>
        <translation>PV570 Virtual Panel</translation>
    </message>
    <message>
        <source>液晶屏</source>
        <translation>LCD</translation>
    </message>
    <message>
        <source>面板的192x64点液晶屏; 有焦点时键盘的方向键、Esc、Enter和数字键按面板的键</source>
        <translation>The panel&apos;s 192 x 64 dot LCD; while it has the focus, the arrow keys, Esc, Enter and the digits press the panel&apos;s keys</translation>
    </message>
    <message>
        <source>点击此处后可用键盘操作: 方向键, Esc, Enter, 数字, S=SET, A=ALM, +/-, Backspace=CLR</source>
        <translation>Click here to use the keyboard: arrows, Esc, Enter, digits, S=SET, A=ALM, +/-, Backspace=CLR</translation>
    </message>
    <message>
        <source>面板状态</source>
        <translation>Panel state</translation>
    </message>
    <message>
        <source>画面(&amp;C):</source>
        <translation>S&amp;creen:</translation>
    </message>
    <message>
        <source>画面</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>键盘</source>
        <translation>Keypad</translation>
    </message>
    <message>
        <source>PLC数值</source>
        <translation>PLC Values</translation>
    </message>
    <message>
        <source>站号</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>种类</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>用于</source>
        <translation>Used by</translation>
    </message>
    <message>
        <source>读取于</source>
        <translation>Read at</translation>
    </message>
    <message>
        <source>%1 (站号%2, %3)
用于: %4
画面数据中: 区域代码%5, 地址%6, 子地址%7, 偏移%8</source>
        <translation>%1 (station %2, %3)
Used by: %4
In the screen data: area code %5, address %6, sub-address %7, bit %8</translation>
    </message>
    <message>
        <source>本次刷新读取</source>
        <translation>Read by the last refresh</translation>
    </message>
    <message>
        <source>自上次刷新未读取; 从未读取</source>
        <translation>Not read by the last refresh; never read</translation>
    </message>
    <message>
        <source>自上次刷新未读取; 读取于%1</source>
        <translation>Not read by the last refresh; read at %1</translation>
    </message>
    <message>
        <source>未读取</source>
        <translation>Not read</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>双击数值可修改(十进制, 或0x开头的十六进制); 位用勾选框。</source>
        <translation>Double-click a value to change it (decimal, or hexadecimal starting with 0x); bits have check boxes.</translation>
    </message>
    <message>
        <source>加载数值...</source>
        <translation>Load Values...</translation>
    </message>
    <message>
        <source>保存数值...</source>
        <translation>Save Values...</translation>
    </message>
    <message>
        <source>PV570 虚拟面板 - %1</source>
        <translation>PV570 Virtual Panel - %1</translation>
    </message>
    <message>
        <source>画面 %1</source>
        <translation>Screen %1</translation>
    </message>
    <message>
        <source>无画面数据</source>
        <translation>No screen data</translation>
    </message>
    <message>
        <source>PLC连接</source>
        <translation>PLC link</translation>
    </message>
    <message>
        <source>PLC连接: %1; %2</source>
        <translation>PLC link: %1; %2</translation>
    </message>
    <message>
        <source>报警列表</source>
        <translation>Alarm List</translation>
    </message>
    <message>
        <source>加载数值</source>
        <translation>Load Values</translation>
    </message>
    <message>
        <source>PLC数值 (*.json);;所有文件 (*)</source>
        <translation>PLC values (*.json);;All files (*)</translation>
    </message>
    <message>
        <source>保存数值</source>
        <translation>Save Values</translation>
    </message>
    <message>
        <source>下载到 %1</source>
        <translation>Download to %1</translation>
    </message>
    <message>
        <source>%1的下载</source>
        <translation>Download of %1</translation>
    </message>
    <message>
        <source>背景光已关闭 (按任意键唤醒)</source>
        <translation>Backlight off (press any key to wake)</translation>
    </message>
    <message>
        <source> (屏幕保护)</source>
        <translation> (screen saver)</translation>
    </message>
    <message>
        <source>时间/日期</source>
        <translation>Time/Date</translation>
    </message>
    <message>
        <source>%1 - 输入数值</source>
        <translation>%1 - entering a value</translation>
    </message>
    <message>
        <source>%1 - 输入口令</source>
        <translation>%1 - password</translation>
    </message>
</context>
</TS>
