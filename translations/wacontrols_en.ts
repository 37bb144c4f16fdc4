<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>ExtensionSwitches</name>
    <message>
        <source>拡張</source>
        <translation>Extensions</translation>
    </message>
    <message>
        <source>元年表示</source>
        <translation>Year 1 as 元</translation>
    </message>
    <message>
        <source>元号頭文字</source>
        <translation>Era initials</translation>
    </message>
    <message>
        <source>矢印増減</source>
        <translation>Arrow keys step</translation>
    </message>
    <message>
        <source>読取専用</source>
        <translation>Read-only</translation>
    </message>
    <message>
        <source>カレンダー</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>日付貼り付け</source>
        <translation>Paste dates</translation>
    </message>
    <message>
        <source>テーマ配色</source>
        <translation>Theme colours</translation>
    </message>
    <message>
        <source>欄内エラー</source>
        <translation>Errors in place</translation>
    </message>
    <message>
        <source>範囲制限</source>
        <translation>Date range</translation>
    </message>
    <message>
        <source>今日キー</source>
        <translation>Today keys</translation>
    </message>
    <message>
        <source>曜日表示</source>
        <translation>Weekday</translation>
    </message>
</context>
<context>
    <name>WaControls</name>
    <message>
        <source>%1年%2月</source>
        <translation>%2/%1</translation>
    </message>
    <message>
        <source>入力欄が全て空白です．&#x3000;&#x3000;</source>
        <translation>All fields are empty.</translation>
    </message>
    <message>
        <source>空白の入力欄があります．&#x3000;&#x3000;</source>
        <translation>A field is empty.</translation>
    </message>
    <message>
        <source>時刻の入力可能な値は11時59分59秒までです．&#x3000;&#x3000;</source>
        <translation>The time can be at most 11:59:59.</translation>
    </message>
    <message>
        <source>時刻の入力可能な値は23時59分59秒までです．&#x3000;&#x3000;</source>
        <translation>The time can be at most 23:59:59.</translation>
    </message>
    <message>
        <source>日付に変換できない値です.&#x3000;&#x3000;&#x3000;</source>
        <translation>The value is not a date.</translation>
    </message>
    <message>
        <source>1873年1月1日(明治6年1月1日)より前の日付は処理できません．&#x3000;&#x3000;</source>
        <translation>Dates before 1 January 1873 (Meiji 6) cannot be handled.</translation>
    </message>
    <message>
        <source>%1年(%2100年)以降は元号に変換できません．&#x3000;&#x3000;</source>
        <translation>Years from %1 (%2 100) on cannot be shown with an era.</translation>
    </message>
    <message>
        <source>正しくない日付時刻型の値がセットされました．&#x3000;&#x3000;</source>
        <translation>An invalid date and time value was set.</translation>
    </message>
    <message>
        <source>日付時刻入力</source>
        <translation>Date and time entry</translation>
    </message>
    <message>
        <source>午前</source>
        <translation>AM</translation>
    </message>
    <message>
        <source>午後</source>
        <translation>PM</translation>
    </message>
    <message>
        <source>正しくない日付がセットされました．&#x3000;&#x3000;</source>
        <translation>An invalid date was set.</translation>
    </message>
    <message>
        <source>処理できない年度または暦年です．&#x3000;&#x3000;</source>
        <translation>The fiscal or calendar year cannot be handled.</translation>
    </message>
    <message>
        <source>第１四半期</source>
        <translation>1st quarter</translation>
    </message>
    <message>
        <source>第２四半期</source>
        <translation>2nd quarter</translation>
    </message>
    <message>
        <source>第３四半期</source>
        <translation>3rd quarter</translation>
    </message>
    <message>
        <source>第４四半期</source>
        <translation>4th quarter</translation>
    </message>
    <message>
        <source>上半期</source>
        <translation>First half</translation>
    </message>
    <message>
        <source>下半期</source>
        <translation>Second half</translation>
    </message>
    <message>
        <source>年度</source>
        <translation>Fiscal year</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>時</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>分</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Second</translation>
    </message>
    <message>
        <source>元号</source>
        <translation>Era</translation>
    </message>
    <message>
        <source>午前午後</source>
        <translation>AM/PM</translation>
    </message>
    <message>
        <source>カレンダー</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>四半期</source>
        <translation>Quarter</translation>
    </message>
    <message>
        <source>半期</source>
        <translation>Half-year</translation>
    </message>
    <message>
        <source>期間入力</source>
        <translation>Period entry</translation>
    </message>
    <message>
        <source>（日）</source>
        <translation>(Sun)</translation>
    </message>
    <message>
        <source>（月）</source>
        <translation>(Mon)</translation>
    </message>
    <message>
        <source>（火）</source>
        <translation>(Tue)</translation>
    </message>
    <message>
        <source>（水）</source>
        <translation>(Wed)</translation>
    </message>
    <message>
        <source>（木）</source>
        <translation>(Thu)</translation>
    </message>
    <message>
        <source>（金）</source>
        <translation>(Fri)</translation>
    </message>
    <message>
        <source>（土）</source>
        <translation>(Sat)</translation>
    </message>
    <message>
        <source>%1から%2までの日付を入力してください．&#x3000;&#x3000;</source>
        <translation>Enter a date from %1 to %2.</translation>
    </message>
    <message>
        <source>%1からの日付を入力してください．&#x3000;&#x3000;</source>
        <translation>Enter a date from %1 on.</translation>
    </message>
    <message>
        <source>%1までの日付を入力してください．&#x3000;&#x3000;</source>
        <translation>Enter a date up to %1.</translation>
    </message>
    <message>
        <source>今日</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>貼り付けた文字列は日付として読めません</source>
        <translation>The pasted text cannot be read as a date</translation>
    </message>
</context>
</TS>
