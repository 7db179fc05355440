<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A test-only translation that covers two texts, so that every other text shows how a
     missing translation falls back to English. -->
<TS version="2.1" language="eo">
<context>
    <name>App</name>
    <message>
        <source>Save into</source>
        <comment>ltSaveInto</comment>
        <translation>Konservi en</translation>
    </message>
</context>
<context>
    <name>MenuBar1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosiero</translation>
    </message>
</context>
</TS>
