  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  const char* help = R"(Press "OK" to save, ← to go back)";
  const char* help = R"(Press "OK" to save, ← to go back)";
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
/* Ёмкость меряется раз в минуту. */
  const char* help = R"(Press "OK" to save, ← to go back)";
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  show(L"日本語", 2.5e-3f, 'x');
  const char* help = R"(Press "OK" to save, ← to go back)";
  lcd.print("T="); lcd.print("\xB0" "C\n");
  const char* help = R"(Press "OK" to save, ← to go back)";
  lcd.print("T="); lcd.print("\xB0" "C\n");

  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
/* Ёмкость меряется раз в минуту. */
  const char* help = R"(Press "OK" to save, ← to go back)";
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  show(L"日本語", 2.5e-3f, 'x');
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  const char* help = R"(Press "OK" to save, ← to go back)";

  const char* help = R"(Press "OK" to save, ← to go back)";
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  show(L"日本語", 2.5e-3f, 'x');

  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  show(L"日本語", 2.5e-3f, 'x');
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);

  const char* help = R"(Press "OK" to save, ← to go back)";
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  show(L"日本語", 2.5e-3f, 'x');
  lcd.print("T="); lcd.print("\xB0" "C\n");
  show(L"日本語", 2.5e-3f, 'x');

  lcd.print("T="); lcd.print("\xB0" "C\n");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);

  const char* help = R"(Press "OK" to save, ← to go back)";
  lcd.print("T="); lcd.print("\xB0" "C\n");
/* Ёмкость меряется раз в минуту. */

  lcd.print("T="); lcd.print("\xB0" "C\n");


/* Ёмкость меряется раз в минуту. */
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  const char* help = R"(Press "OK" to save, ← to go back)";
  show(L"日本語", 2.5e-3f, 'x');
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  show(L"日本語", 2.5e-3f, 'x');

  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  show(L"日本語", 2.5e-3f, 'x');

  const char* help = R"(Press "OK" to save, ← to go back)";
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
/* Ёмкость меряется раз в минуту. */
  lcd.print("T="); lcd.print("\xB0" "C\n");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
/* Ёмкость меряется раз в минуту. */
  show(L"日本語", 2.5e-3f, 'x');
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");

  show(L"日本語", 2.5e-3f, 'x');

/* Ёмкость меряется раз в минуту. */
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  const char* help = R"(Press "OK" to save, ← to go back)";

  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  const char* help = R"(Press "OK" to save, ← to go back)";
/* Ёмкость меряется раз в минуту. */
  const char* help = R"(Press "OK" to save, ← to go back)";
  const char* help = R"(Press "OK" to save, ← to go back)";
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  const char* help = R"(Press "OK" to save, ← to go back)";
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
/* Ёмкость меряется раз в минуту. */
  show(L"日本語", 2.5e-3f, 'x');
  lcd.print("T="); lcd.print("\xB0" "C\n");

/* Ёмкость меряется раз в минуту. */
  const char* help = R"(Press "OK" to save, ← to go back)";
  show(L"日本語", 2.5e-3f, 'x');
  show(L"日本語", 2.5e-3f, 'x');
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  show(L"日本語", 2.5e-3f, 'x');

/* Ёмкость меряется раз в минуту. */
  const char* help = R"(Press "OK" to save, ← to go back)";
  const char* help = R"(Press "OK" to save, ← to go back)";
  const char* help = R"(Press "OK" to save, ← to go back)";
  lcd.print("T="); lcd.print("\xB0" "C\n");
  show(L"日本語", 2.5e-3f, 'x');
  show(L"日本語", 2.5e-3f, 'x');
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  show(L"日本語", 2.5e-3f, 'x');

  const char* help = R"(Press "OK" to save, ← to go back)";
/* Ёмкость меряется раз в минуту. */
/* Ёмкость меряется раз в минуту. */
  lcd.print("T="); lcd.print("\xB0" "C\n");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");

  show(L"日本語", 2.5e-3f, 'x');
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  lcd.print("T="); lcd.print("\xB0" "C\n");
/* Ёмкость меряется раз в минуту. */

  lcd.print("T="); lcd.print("\xB0" "C\n");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  lcd.print("T="); lcd.print("\xB0" "C\n");
/* Ёмкость меряется раз в минуту. */
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");

  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");

  lcd.print("T="); lcd.print("\xB0" "C\n");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  const char* help = R"(Press "OK" to save, ← to go back)";
  const char* help = R"(Press "OK" to save, ← to go back)";

  lcd.print("T="); lcd.print("\xB0" "C\n");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  show(L"日本語", 2.5e-3f, 'x');
  const char* help = R"(Press "OK" to save, ← to go back)";
/* Ёмкость меряется раз в минуту. */
  const char* help = R"(Press "OK" to save, ← to go back)";
/* Ёмкость меряется раз в минуту. */
  const char* help = R"(Press "OK" to save, ← to go back)";
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  lcd.print("T="); lcd.print("\xB0" "C\n");
/* Ёмкость меряется раз в минуту. */
  lcd.print("T="); lcd.print("\xB0" "C\n");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  const char* help = R"(Press "OK" to save, ← to go back)";
  const char* help = R"(Press "OK" to save, ← to go back)";
  lcd.print("T="); lcd.print("\xB0" "C\n");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
/* Ёмкость меряется раз в минуту. */
  const char* help = R"(Press "OK" to save, ← to go back)";
/* Ёмкость меряется раз в минуту. */
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  show(L"日本語", 2.5e-3f, 'x');
  lcd.print("T="); lcd.print("\xB0" "C\n");

/* Ёмкость меряется раз в минуту. */
/* Ёмкость меряется раз в минуту. */
/* Ёмкость меряется раз в минуту. */
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);

  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");

  const char* help = R"(Press "OK" to save, ← to go back)";
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  show(L"日本語", 2.5e-3f, 'x');

  const char* help = R"(Press "OK" to save, ← to go back)";
  show(L"日本語", 2.5e-3f, 'x');
  const char* help = R"(Press "OK" to save, ← to go back)";
  lcd.print("T="); lcd.print("\xB0" "C\n");
  const char* help = R"(Press "OK" to save, ← to go back)";

  const char* help = R"(Press "OK" to save, ← to go back)";
/* Ёмкость меряется раз в минуту. */
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  show(L"日本語", 2.5e-3f, 'x');
  show(L"日本語", 2.5e-3f, 'x');
  show(L"日本語", 2.5e-3f, 'x');
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
/* Ёмкость меряется раз в минуту. */
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
/* Ёмкость меряется раз в минуту. */
  const char* help = R"(Press "OK" to save, ← to go back)";
/* Ёмкость меряется раз в минуту. */
  const char* help = R"(Press "OK" to save, ← to go back)";
/* Ёмкость меряется раз в минуту. */
  lcd.print("T="); lcd.print("\xB0" "C\n");

  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  const char* help = R"(Press "OK" to save, ← to go back)";
/* Ёмкость меряется раз в минуту. */
  lcd.print("T="); lcd.print("\xB0" "C\n");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  const char* help = R"(Press "OK" to save, ← to go back)";
  const char* help = R"(Press "OK" to save, ← to go back)";
  show(L"日本語", 2.5e-3f, 'x');
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  lcd.print("T="); lcd.print("\xB0" "C\n");
  show(L"日本語", 2.5e-3f, 'x');
  show(L"日本語", 2.5e-3f, 'x');
/* Ёмкость меряется раз в минуту. */
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
/* Ёмкость меряется раз в минуту. */
  show(L"日本語", 2.5e-3f, 'x');
/* Ёмкость меряется раз в минуту. */
  const char* help = R"(Press "OK" to save, ← to go back)";
  show(L"日本語", 2.5e-3f, 'x');
/* Ёмкость меряется раз в минуту. */
  show(L"日本語", 2.5e-3f, 'x');
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  const char* help = R"(Press "OK" to save, ← to go back)";
  lcd.print("T="); lcd.print("\xB0" "C\n");
  show(L"日本語", 2.5e-3f, 'x');
  lcd.print("T="); lcd.print("\xB0" "C\n");
/* Ёмкость меряется раз в минуту. */
/* Ёмкость меряется раз в минуту. */
  show(L"日本語", 2.5e-3f, 'x');
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
/* Ёмкость меряется раз в минуту. */
  const char* help = R"(Press "OK" to save, ← to go back)";
  const char* help = R"(Press "OK" to save, ← to go back)";
/* Ёмкость меряется раз в минуту. */
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
/* Ёмкость меряется раз в минуту. */
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
/* Ёмкость меряется раз в минуту. */

/* Ёмкость меряется раз в минуту. */

  const char* help = R"(Press "OK" to save, ← to go back)";
/* Ёмкость меряется раз в минуту. */
/* Ёмкость меряется раз в минуту. */

  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  lcd.print("T="); lcd.print("\xB0" "C\n");


  lcd.print("T="); lcd.print("\xB0" "C\n");
  const char* help = R"(Press "OK" to save, ← to go back)";
  show(L"日本語", 2.5e-3f, 'x');
  show(L"日本語", 2.5e-3f, 'x');
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
/* Ёмкость меряется раз в минуту. */
  const char* help = R"(Press "OK" to save, ← to go back)";
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  show(L"日本語", 2.5e-3f, 'x');

/* Ёмкость меряется раз в минуту. */
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
/* Ёмкость меряется раз в минуту. */
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  show(L"日本語", 2.5e-3f, 'x');
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  show(L"日本語", 2.5e-3f, 'x');
  show(L"日本語", 2.5e-3f, 'x');
  lcd.print("T="); lcd.print("\xB0" "C\n");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  const char* help = R"(Press "OK" to save, ← to go back)";
/* Ёмкость меряется раз в минуту. */
/* Ёмкость меряется раз в минуту. */
  show(L"日本語", 2.5e-3f, 'x');

  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");


  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  lcd.print("T="); lcd.print("\xB0" "C\n");
/* Ёмкость меряется раз в минуту. */
  show(L"日本語", 2.5e-3f, 'x');
  show(L"日本語", 2.5e-3f, 'x');
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  const char* help = R"(Press "OK" to save, ← to go back)";
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
/* Ёмкость меряется раз в минуту. */
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);

  lcd.print("T="); lcd.print("\xB0" "C\n");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  const char* help = R"(Press "OK" to save, ← to go back)";
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
/* Ёмкость меряется раз в минуту. */



  const char* help = R"(Press "OK" to save, ← to go back)";
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);

/* Ёмкость меряется раз в минуту. */
/* Ёмкость меряется раз в минуту. */


  show(L"日本語", 2.5e-3f, 'x');
  lcd.print("T="); lcd.print("\xB0" "C\n");

  const char* help = R"(Press "OK" to save, ← to go back)";
/* Ёмкость меряется раз в минуту. */
  const char* help = R"(Press "OK" to save, ← to go back)";
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
/* Ёмкость меряется раз в минуту. */
  const char* help = R"(Press "OK" to save, ← to go back)";


/* Ёмкость меряется раз в минуту. */
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
/* Ёмкость меряется раз в минуту. */
  show(L"日本語", 2.5e-3f, 'x');
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
/* Ёмкость меряется раз в минуту. */
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  const char* help = R"(Press "OK" to save, ← to go back)";
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  lcd.print("T="); lcd.print("\xB0" "C\n");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");

  const char* help = R"(Press "OK" to save, ← to go back)";
  const char* help = R"(Press "OK" to save, ← to go back)";
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  const char* help = R"(Press "OK" to save, ← to go back)";
  show(L"日本語", 2.5e-3f, 'x');
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  lcd.print("T="); lcd.print("\xB0" "C\n");
  show(L"日本語", 2.5e-3f, 'x');
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");


  show(L"日本語", 2.5e-3f, 'x');
  show(L"日本語", 2.5e-3f, 'x');
  const char* help = R"(Press "OK" to save, ← to go back)";
/* Ёмкость меряется раз в минуту. */
  const char* help = R"(Press "OK" to save, ← to go back)";
/* Ёмкость меряется раз в минуту. */
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);

  lcd.print("T="); lcd.print("\xB0" "C\n");

  const char* help = R"(Press "OK" to save, ← to go back)";
/* Ёмкость меряется раз в минуту. */
  lcd.print("T="); lcd.print("\xB0" "C\n");

  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  lcd.print("T="); lcd.print("\xB0" "C\n");
  lcd.print("T="); lcd.print("\xB0" "C\n");

  show(L"日本語", 2.5e-3f, 'x');
  const char* help = R"(Press "OK" to save, ← to go back)";
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  const char* help = R"(Press "OK" to save, ← to go back)";
  lcd.print("T="); lcd.print("\xB0" "C\n");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  show(L"日本語", 2.5e-3f, 'x');
  lcd.print("T="); lcd.print("\xB0" "C\n");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  const char* help = R"(Press "OK" to save, ← to go back)";
/* Ёмкость меряется раз в минуту. */
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  show(L"日本語", 2.5e-3f, 'x');
  lcd.print("T="); lcd.print("\xB0" "C\n");
  const char* help = R"(Press "OK" to save, ← to go back)";
  const char* help = R"(Press "OK" to save, ← to go back)";
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  const char* help = R"(Press "OK" to save, ← to go back)";
  lcd.print("T="); lcd.print("\xB0" "C\n");
/* Ёмкость меряется раз в минуту. */
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
/* Ёмкость меряется раз в минуту. */

  const char* help = R"(Press "OK" to save, ← to go back)";
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");


  lcd.print("T="); lcd.print("\xB0" "C\n");
/* Ёмкость меряется раз в минуту. */
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  lcd.print("T="); lcd.print("\xB0" "C\n");
  const char* help = R"(Press "OK" to save, ← to go back)";

  lcd.print("T="); lcd.print("\xB0" "C\n");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);

/* Ёмкость меряется раз в минуту. */

  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);

  lcd.print("T="); lcd.print("\xB0" "C\n");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  show(L"日本語", 2.5e-3f, 'x');
  const char* help = R"(Press "OK" to save, ← to go back)";

  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  lcd.print("T="); lcd.print("\xB0" "C\n");

/* Ёмкость меряется раз в минуту. */
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
/* Ёмкость меряется раз в минуту. */
  const char* help = R"(Press "OK" to save, ← to go back)";
  const char* help = R"(Press "OK" to save, ← to go back)";
  const char* help = R"(Press "OK" to save, ← to go back)";
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
/* Ёмкость меряется раз в минуту. */


  lcd.print("T="); lcd.print("\xB0" "C\n");

  lcd.print("T="); lcd.print("\xB0" "C\n");

  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  lcd.print("T="); lcd.print("\xB0" "C\n");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  lcd.print("T="); lcd.print("\xB0" "C\n");

  show(L"日本語", 2.5e-3f, 'x');
  lcd.print("T="); lcd.print("\xB0" "C\n");
  const char* help = R"(Press "OK" to save, ← to go back)";
  const char* help = R"(Press "OK" to save, ← to go back)";
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
/* Ёмкость меряется раз в минуту. */
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
/* Ёмкость меряется раз в минуту. */
  lcd.print("T="); lcd.print("\xB0" "C\n");
/* Ёмкость меряется раз в минуту. */
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  show(L"日本語", 2.5e-3f, 'x');
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  const char* help = R"(Press "OK" to save, ← to go back)";
/* Ёмкость меряется раз в минуту. */
/* Ёмкость меряется раз в минуту. */
/* Ёмкость меряется раз в минуту. */
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
/* Ёмкость меряется раз в минуту. */
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  const char* help = R"(Press "OK" to save, ← to go back)";
  lcd.print("T="); lcd.print("\xB0" "C\n");
  show(L"日本語", 2.5e-3f, 'x');
  show(L"日本語", 2.5e-3f, 'x');
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");

  lcd.print("T="); lcd.print("\xB0" "C\n");
  const char* help = R"(Press "OK" to save, ← to go back)";
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  lcd.print("T="); lcd.print("\xB0" "C\n");
/* Ёмкость меряется раз в минуту. */
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  const char* help = R"(Press "OK" to save, ← to go back)";
  show(L"日本語", 2.5e-3f, 'x');

  const char* help = R"(Press "OK" to save, ← to go back)";
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  show(L"日本語", 2.5e-3f, 'x');

  lcd.print("T="); lcd.print("\xB0" "C\n");
  const char* help = R"(Press "OK" to save, ← to go back)";
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  lcd.print("T="); lcd.print("\xB0" "C\n");
/* Ёмкость меряется раз в минуту. */
  show(L"日本語", 2.5e-3f, 'x');
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");

  show(L"日本語", 2.5e-3f, 'x');
/* Ёмкость меряется раз в минуту. */
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  show(L"日本語", 2.5e-3f, 'x');
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  const char* help = R"(Press "OK" to save, ← to go back)";
/* Ёмкость меряется раз в минуту. */
  show(L"日本語", 2.5e-3f, 'x');
  const char* help = R"(Press "OK" to save, ← to go back)";
  lcd.print("T="); lcd.print("\xB0" "C\n");

  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  lcd.print("T="); lcd.print("\xB0" "C\n");
/* Ёмкость меряется раз в минуту. */
/* Ёмкость меряется раз в минуту. */
  const char* help = R"(Press "OK" to save, ← to go back)";


/* Ёмкость меряется раз в минуту. */
  lcd.print("T="); lcd.print("\xB0" "C\n");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  show(L"日本語", 2.5e-3f, 'x');
  lcd.print("T="); lcd.print("\xB0" "C\n");

  show(L"日本語", 2.5e-3f, 'x');
  show(L"日本語", 2.5e-3f, 'x');

  const char* help = R"(Press "OK" to save, ← to go back)";

  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  show(L"日本語", 2.5e-3f, 'x');
  lcd.print("T="); lcd.print("\xB0" "C\n");
  show(L"日本語", 2.5e-3f, 'x');
/* Ёмкость меряется раз в минуту. */
  const char* help = R"(Press "OK" to save, ← to go back)";
  const char* help = R"(Press "OK" to save, ← to go back)";
  lcd.print("T="); lcd.print("\xB0" "C\n");

  const char* help = R"(Press "OK" to save, ← to go back)";
  show(L"日本語", 2.5e-3f, 'x');
  lcd.print("T="); lcd.print("\xB0" "C\n");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);

  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  const char* help = R"(Press "OK" to save, ← to go back)";
  lcd.print("T="); lcd.print("\xB0" "C\n");
  const char* help = R"(Press "OK" to save, ← to go back)";
  lcd.print("T="); lcd.print("\xB0" "C\n");
  show(L"日本語", 2.5e-3f, 'x');
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);

  lcd.print("T="); lcd.print("\xB0" "C\n");
/* Ёмкость меряется раз в минуту. */


  lcd.print("T="); lcd.print("\xB0" "C\n");
  lcd.print("T="); lcd.print("\xB0" "C\n");

  lcd.print("T="); lcd.print("\xB0" "C\n");
  show(L"日本語", 2.5e-3f, 'x');
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");

  show(L"日本語", 2.5e-3f, 'x');
/* Ёмкость меряется раз в минуту. */
  const char* help = R"(Press "OK" to save, ← to go back)";
/* Ёмкость меряется раз в минуту. */

  lcd.print("T="); lcd.print("\xB0" "C\n");
  lcd.print("T="); lcd.print("\xB0" "C\n");

  const char* help = R"(Press "OK" to save, ← to go back)";
  const char* help = R"(Press "OK" to save, ← to go back)";
  const char* help = R"(Press "OK" to save, ← to go back)";
  show(L"日本語", 2.5e-3f, 'x');
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  lcd.print("T="); lcd.print("\xB0" "C\n");
  const char* help = R"(Press "OK" to save, ← to go back)";
  show(L"日本語", 2.5e-3f, 'x');
  lcd.print("T="); lcd.print("\xB0" "C\n");
  const char* help = R"(Press "OK" to save, ← to go back)";
  lcd.print("T="); lcd.print("\xB0" "C\n");
  const char* help = R"(Press "OK" to save, ← to go back)";
/* Ёмкость меряется раз в минуту. */

  const char* help = R"(Press "OK" to save, ← to go back)";
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);

  lcd.print("T="); lcd.print("\xB0" "C\n");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  show(L"日本語", 2.5e-3f, 'x');
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  const char* help = R"(Press "OK" to save, ← to go back)";
  show(L"日本語", 2.5e-3f, 'x');

  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
/* Ёмкость меряется раз в минуту. */
/* Ёмкость меряется раз в минуту. */
  const char* help = R"(Press "OK" to save, ← to go back)";
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
/* Ёмкость меряется раз в минуту. */
  const char* help = R"(Press "OK" to save, ← to go back)";
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  const char* help = R"(Press "OK" to save, ← to go back)";
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");

  show(L"日本語", 2.5e-3f, 'x');
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  show(L"日本語", 2.5e-3f, 'x');
  const char* help = R"(Press "OK" to save, ← to go back)";

  const char* help = R"(Press "OK" to save, ← to go back)";
  show(L"日本語", 2.5e-3f, 'x');
  const char* help = R"(Press "OK" to save, ← to go back)";
  show(L"日本語", 2.5e-3f, 'x');
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  show(L"日本語", 2.5e-3f, 'x');
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  lcd.print("T="); lcd.print("\xB0" "C\n");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  show(L"日本語", 2.5e-3f, 'x');
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  show(L"日本語", 2.5e-3f, 'x');
  const char* help = R"(Press "OK" to save, ← to go back)";
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  const char* help = R"(Press "OK" to save, ← to go back)";
  show(L"日本語", 2.5e-3f, 'x');

  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
/* Ёмкость меряется раз в минуту. */

  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  const char* help = R"(Press "OK" to save, ← to go back)";
  const char* help = R"(Press "OK" to save, ← to go back)";
/* Ёмкость меряется раз в минуту. */
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);

  show(L"日本語", 2.5e-3f, 'x');
  const char* help = R"(Press "OK" to save, ← to go back)";

/* Ёмкость меряется раз в минуту. */
  show(L"日本語", 2.5e-3f, 'x');
  show(L"日本語", 2.5e-3f, 'x');

  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  const char* help = R"(Press "OK" to save, ← to go back)";

  const char* help = R"(Press "OK" to save, ← to go back)";
  const char* help = R"(Press "OK" to save, ← to go back)";
/* Ёмкость меряется раз в минуту. */
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
/* Ёмкость меряется раз в минуту. */
  lcd.print("T="); lcd.print("\xB0" "C\n");
/* Ёмкость меряется раз в минуту. */
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");

  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  const char* help = R"(Press "OK" to save, ← to go back)";
/* Ёмкость меряется раз в минуту. */
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
/* Ёмкость меряется раз в минуту. */
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");


  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  show(L"日本語", 2.5e-3f, 'x');
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  show(L"日本語", 2.5e-3f, 'x');
  const char* help = R"(Press "OK" to save, ← to go back)";
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  const char* help = R"(Press "OK" to save, ← to go back)";


  show(L"日本語", 2.5e-3f, 'x');
  const char* help = R"(Press "OK" to save, ← to go back)";
  lcd.print("T="); lcd.print("\xB0" "C\n");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  show(L"日本語", 2.5e-3f, 'x');
  lcd.print("T="); lcd.print("\xB0" "C\n");

  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");

  show(L"日本語", 2.5e-3f, 'x');
  lcd.print("T="); lcd.print("\xB0" "C\n");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  show(L"日本語", 2.5e-3f, 'x');
  show(L"日本語", 2.5e-3f, 'x');

  show(L"日本語", 2.5e-3f, 'x');
  lcd.print("T="); lcd.print("\xB0" "C\n");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);

/* Ёмкость меряется раз в минуту. */
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);

/* Ёмкость меряется раз в минуту. */
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  const char* help = R"(Press "OK" to save, ← to go back)";
  show(L"日本語", 2.5e-3f, 'x');
  show(L"日本語", 2.5e-3f, 'x');

  lcd.print("T="); lcd.print("\xB0" "C\n");
/* Ёмкость меряется раз в минуту. */
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);

  lcd.print("T="); lcd.print("\xB0" "C\n");
/* Ёмкость меряется раз в минуту. */
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  show(L"日本語", 2.5e-3f, 'x');

  lcd.print("T="); lcd.print("\xB0" "C\n");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  lcd.print("T="); lcd.print("\xB0" "C\n");
/* Ёмкость меряется раз в минуту. */

/* Ёмкость меряется раз в минуту. */
  lcd.print("T="); lcd.print("\xB0" "C\n");
/* Ёмкость меряется раз в минуту. */
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  const char* help = R"(Press "OK" to save, ← to go back)";
  show(L"日本語", 2.5e-3f, 'x');
  show(L"日本語", 2.5e-3f, 'x');
/* Ёмкость меряется раз в минуту. */
  lcd.print("T="); lcd.print("\xB0" "C\n");
  lcd.print("T="); lcd.print("\xB0" "C\n");
/* Ёмкость меряется раз в минуту. */
/* Ёмкость меряется раз в минуту. */
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  show(L"日本語", 2.5e-3f, 'x');
  const char* help = R"(Press "OK" to save, ← to go back)";
  show(L"日本語", 2.5e-3f, 'x');
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  const char* help = R"(Press "OK" to save, ← to go back)";
/* Ёмкость меряется раз в минуту. */
  lcd.print("T="); lcd.print("\xB0" "C\n");
/* Ёмкость меряется раз в минуту. */
  lcd.print("T="); lcd.print("\xB0" "C\n");
  show(L"日本語", 2.5e-3f, 'x');
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  const char* help = R"(Press "OK" to save, ← to go back)";
/* Ёмкость меряется раз в минуту. */
  lcd.print("T="); lcd.print("\xB0" "C\n");
  const char* help = R"(Press "OK" to save, ← to go back)";
  show(L"日本語", 2.5e-3f, 'x');
/* Ёмкость меряется раз в минуту. */
  show(L"日本語", 2.5e-3f, 'x');

/* Ёмкость меряется раз в минуту. */

  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
/* Ёмкость меряется раз в минуту. */
  show(L"日本語", 2.5e-3f, 'x');
  show(L"日本語", 2.5e-3f, 'x');
  show(L"日本語", 2.5e-3f, 'x');
  show(L"日本語", 2.5e-3f, 'x');


/* Ёмкость меряется раз в минуту. */
  lcd.print("T="); lcd.print("\xB0" "C\n");

/* Ёмкость меряется раз в минуту. */
  show(L"日本語", 2.5e-3f, 'x');
  const char* help = R"(Press "OK" to save, ← to go back)";
  const char* help = R"(Press "OK" to save, ← to go back)";
  const char* help = R"(Press "OK" to save, ← to go back)";
  lcd.print("T="); lcd.print("\xB0" "C\n");
  show(L"日本語", 2.5e-3f, 'x');
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  const char* help = R"(Press "OK" to save, ← to go back)";
/* Ёмкость меряется раз в минуту. */
  lcd.print("T="); lcd.print("\xB0" "C\n");
  show(L"日本語", 2.5e-3f, 'x');
/* Ёмкость меряется раз в минуту. */
  show(L"日本語", 2.5e-3f, 'x');
  show(L"日本語", 2.5e-3f, 'x');
  const char* help = R"(Press "OK" to save, ← to go back)";
  show(L"日本語", 2.5e-3f, 'x');
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  show(L"日本語", 2.5e-3f, 'x');
  show(L"日本語", 2.5e-3f, 'x');
  show(L"日本語", 2.5e-3f, 'x');
  show(L"日本語", 2.5e-3f, 'x');
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
/* Ёмкость меряется раз в минуту. */
  show(L"日本語", 2.5e-3f, 'x');
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  const char* help = R"(Press "OK" to save, ← to go back)";
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
/* Ёмкость меряется раз в минуту. */
  show(L"日本語", 2.5e-3f, 'x');
  show(L"日本語", 2.5e-3f, 'x');
  show(L"日本語", 2.5e-3f, 'x');
  const char* help = R"(Press "OK" to save, ← to go back)";
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  const char* help = R"(Press "OK" to save, ← to go back)";
/* Ёмкость меряется раз в минуту. */
  show(L"日本語", 2.5e-3f, 'x');
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
/* Ёмкость меряется раз в минуту. */

  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  show(L"日本語", 2.5e-3f, 'x');
  lcd.print("T="); lcd.print("\xB0" "C\n");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  show(L"日本語", 2.5e-3f, 'x');
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);

  const char* help = R"(Press "OK" to save, ← to go back)";
  const char* help = R"(Press "OK" to save, ← to go back)";
  const char* help = R"(Press "OK" to save, ← to go back)";
  show(L"日本語", 2.5e-3f, 'x');
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
/* Ёмкость меряется раз в минуту. */
  lcd.print("T="); lcd.print("\xB0" "C\n");
/* Ёмкость меряется раз в минуту. */
/* Ёмкость меряется раз в минуту. */
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  lcd.print("T="); lcd.print("\xB0" "C\n");

  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  lcd.print("T="); lcd.print("\xB0" "C\n");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  const char* help = R"(Press "OK" to save, ← to go back)";
/* Ёмкость меряется раз в минуту. */
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  show(L"日本語", 2.5e-3f, 'x');

  const char* help = R"(Press "OK" to save, ← to go back)";
/* Ёмкость меряется раз в минуту. */
/* Ёмкость меряется раз в минуту. */
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  const char* help = R"(Press "OK" to save, ← to go back)";


  lcd.print("T="); lcd.print("\xB0" "C\n");
/* Ёмкость меряется раз в минуту. */
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");

  lcd.print("T="); lcd.print("\xB0" "C\n");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
/* Ёмкость меряется раз в минуту. */
  const char* help = R"(Press "OK" to save, ← to go back)";
  lcd.print("T="); lcd.print("\xB0" "C\n");
  show(L"日本語", 2.5e-3f, 'x');
  lcd.print("T="); lcd.print("\xB0" "C\n");
  const char* help = R"(Press "OK" to save, ← to go back)";

  show(L"日本語", 2.5e-3f, 'x');
  lcd.print("T="); lcd.print("\xB0" "C\n");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  show(L"日本語", 2.5e-3f, 'x');
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  const char* help = R"(Press "OK" to save, ← to go back)";
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  show(L"日本語", 2.5e-3f, 'x');
  show(L"日本語", 2.5e-3f, 'x');
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");

  show(L"日本語", 2.5e-3f, 'x');
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  const char* help = R"(Press "OK" to save, ← to go back)";
  const char* help = R"(Press "OK" to save, ← to go back)";
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);

  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");

  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  const char* help = R"(Press "OK" to save, ← to go back)";
  const char* help = R"(Press "OK" to save, ← to go back)";
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  const char* help = R"(Press "OK" to save, ← to go back)";
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);

/* Ёмкость меряется раз в минуту. */
/* Ёмкость меряется раз в минуту. */

/* Ёмкость меряется раз в минуту. */
  lcd.print("T="); lcd.print("\xB0" "C\n");


  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");

  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
/* Ёмкость меряется раз в минуту. */
  const char* help = R"(Press "OK" to save, ← to go back)";
  const char* help = R"(Press "OK" to save, ← to go back)";
/* Ёмкость меряется раз в минуту. */
  show(L"日本語", 2.5e-3f, 'x');
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  const char* help = R"(Press "OK" to save, ← to go back)";
  show(L"日本語", 2.5e-3f, 'x');
  show(L"日本語", 2.5e-3f, 'x');
/* Ёмкость меряется раз в минуту. */

  show(L"日本語", 2.5e-3f, 'x');
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  const char* help = R"(Press "OK" to save, ← to go back)";
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  show(L"日本語", 2.5e-3f, 'x');
  show(L"日本語", 2.5e-3f, 'x');
  lcd.print("T="); lcd.print("\xB0" "C\n");
  lcd.print("T="); lcd.print("\xB0" "C\n");


  show(L"日本語", 2.5e-3f, 'x');
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  const char* help = R"(Press "OK" to save, ← to go back)";
  show(L"日本語", 2.5e-3f, 'x');
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);

  const char* help = R"(Press "OK" to save, ← to go back)";
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  lcd.print("T="); lcd.print("\xB0" "C\n");

  const char* help = R"(Press "OK" to save, ← to go back)";
  show(L"日本語", 2.5e-3f, 'x');
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  const char* help = R"(Press "OK" to save, ← to go back)";
/* Ёмкость меряется раз в минуту. */
  show(L"日本語", 2.5e-3f, 'x');
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");

  lcd.print("T="); lcd.print("\xB0" "C\n");
  const char* help = R"(Press "OK" to save, ← to go back)";
  lcd.print("T="); lcd.print("\xB0" "C\n");
  lcd.print("T="); lcd.print("\xB0" "C\n");
/* Ёмкость меряется раз в минуту. */
  const char* help = R"(Press "OK" to save, ← to go back)";
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  const char* help = R"(Press "OK" to save, ← to go back)";
  lcd.print("T="); lcd.print("\xB0" "C\n");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  const char* help = R"(Press "OK" to save, ← to go back)";
  lcd.print("T="); lcd.print("\xB0" "C\n");
/* Ёмкость меряется раз в минуту. */
/* Ёмкость меряется раз в минуту. */
/* Ёмкость меряется раз в минуту. */

/* Ёмкость меряется раз в минуту. */
  show(L"日本語", 2.5e-3f, 'x');
  show(L"日本語", 2.5e-3f, 'x');
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  lcd.print("T="); lcd.print("\xB0" "C\n");


  const char* help = R"(Press "OK" to save, ← to go back)";

  lcd.print("T="); lcd.print("\xB0" "C\n");
  show(L"日本語", 2.5e-3f, 'x');
  lcd.print("T="); lcd.print("\xB0" "C\n");
  show(L"日本語", 2.5e-3f, 'x');
/* Ёмкость меряется раз в минуту. */

  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  lcd.print("T="); lcd.print("\xB0" "C\n");

  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  show(L"日本語", 2.5e-3f, 'x');

  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
/* Ёмкость меряется раз в минуту. */
  lcd.print("T="); lcd.print("\xB0" "C\n");

  lcd.print("T="); lcd.print("\xB0" "C\n");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  lcd.print("T="); lcd.print("\xB0" "C\n");

  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  show(L"日本語", 2.5e-3f, 'x');
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  show(L"日本語", 2.5e-3f, 'x');
  lcd.print("T="); lcd.print("\xB0" "C\n");
  const char* help = R"(Press "OK" to save, ← to go back)";

  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  show(L"日本語", 2.5e-3f, 'x');
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
/* Ёмкость меряется раз в минуту. */
  lcd.print("T="); lcd.print("\xB0" "C\n");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");

  show(L"日本語", 2.5e-3f, 'x');
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  show(L"日本語", 2.5e-3f, 'x');
/* Ёмкость меряется раз в минуту. */
/* Ёмкость меряется раз в минуту. */

/* Ёмкость меряется раз в минуту. */
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  const char* help = R"(Press "OK" to save, ← to go back)";
/* Ёмкость меряется раз в минуту. */
  const char* help = R"(Press "OK" to save, ← to go back)";
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  lcd.print("T="); lcd.print("\xB0" "C\n");

  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
/* Ёмкость меряется раз в минуту. */

/* Ёмкость меряется раз в минуту. */
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);

  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  const char* help = R"(Press "OK" to save, ← to go back)";
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  lcd.print("T="); lcd.print("\xB0" "C\n");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  const char* help = R"(Press "OK" to save, ← to go back)";
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  const char* help = R"(Press "OK" to save, ← to go back)";
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  show(L"日本語", 2.5e-3f, 'x');
  lcd.print("T="); lcd.print("\xB0" "C\n");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  lcd.print("T="); lcd.print("\xB0" "C\n");
  const char* help = R"(Press "OK" to save, ← to go back)";
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  lcd.print("T="); lcd.print("\xB0" "C\n");

  lcd.print("T="); lcd.print("\xB0" "C\n");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
/* Ёмкость меряется раз в минуту. */
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  show(L"日本語", 2.5e-3f, 'x');
  show(L"日本語", 2.5e-3f, 'x');
  lcd.print("T="); lcd.print("\xB0" "C\n");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  lcd.print("T="); lcd.print("\xB0" "C\n");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
/* Ёмкость меряется раз в минуту. */
  const char* help = R"(Press "OK" to save, ← to go back)";
  lcd.print("T="); lcd.print("\xB0" "C\n");
/* Ёмкость меряется раз в минуту. */
  lcd.print("T="); lcd.print("\xB0" "C\n");
  const char* help = R"(Press "OK" to save, ← to go back)";
  lcd.print("T="); lcd.print("\xB0" "C\n");

  show(L"日本語", 2.5e-3f, 'x');
/* Ёмкость меряется раз в минуту. */
/* Ёмкость меряется раз в минуту. */

  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");

/* Ёмкость меряется раз в минуту. */
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  const char* help = R"(Press "OK" to save, ← to go back)";
/* Ёмкость меряется раз в минуту. */
  lcd.print("T="); lcd.print("\xB0" "C\n");

/* Ёмкость меряется раз в минуту. */
  show(L"日本語", 2.5e-3f, 'x');
/* Ёмкость меряется раз в минуту. */
/* Ёмкость меряется раз в минуту. */
  lcd.print("T="); lcd.print("\xB0" "C\n");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  show(L"日本語", 2.5e-3f, 'x');
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  const char* help = R"(Press "OK" to save, ← to go back)";
  const char* help = R"(Press "OK" to save, ← to go back)";
  lcd.print("T="); lcd.print("\xB0" "C\n");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  show(L"日本語", 2.5e-3f, 'x');
  lcd.print("T="); lcd.print("\xB0" "C\n");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  const char* help = R"(Press "OK" to save, ← to go back)";
  lcd.print("T="); lcd.print("\xB0" "C\n");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  show(L"日本語", 2.5e-3f, 'x');
  const char* help = R"(Press "OK" to save, ← to go back)";
/* Ёмкость меряется раз в минуту. */
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);

  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
/* Ёмкость меряется раз в минуту. */

  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
/* Ёмкость меряется раз в минуту. */
  show(L"日本語", 2.5e-3f, 'x');
  lcd.print("T="); lcd.print("\xB0" "C\n");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
/* Ёмкость меряется раз в минуту. */

  const char* help = R"(Press "OK" to save, ← to go back)";
  show(L"日本語", 2.5e-3f, 'x');
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  lcd.print("T="); lcd.print("\xB0" "C\n");
/* Ёмкость меряется раз в минуту. */
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);

  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  const char* help = R"(Press "OK" to save, ← to go back)";
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  const char* help = R"(Press "OK" to save, ← to go back)";
/* Ёмкость меряется раз в минуту. */
  const char* help = R"(Press "OK" to save, ← to go back)";
  show(L"日本語", 2.5e-3f, 'x');

  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);

  show(L"日本語", 2.5e-3f, 'x');

  show(L"日本語", 2.5e-3f, 'x');
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");

  const char* help = R"(Press "OK" to save, ← to go back)";
/* Ёмкость меряется раз в минуту. */
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
/* Ёмкость меряется раз в минуту. */

  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");

  show(L"日本語", 2.5e-3f, 'x');
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
/* Ёмкость меряется раз в минуту. */
/* Ёмкость меряется раз в минуту. */

  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  const char* help = R"(Press "OK" to save, ← to go back)";
  show(L"日本語", 2.5e-3f, 'x');

  const char* help = R"(Press "OK" to save, ← to go back)";
  show(L"日本語", 2.5e-3f, 'x');
  show(L"日本語", 2.5e-3f, 'x');
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  show(L"日本語", 2.5e-3f, 'x');

  lcd.print("T="); lcd.print("\xB0" "C\n");

  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  lcd.print("T="); lcd.print("\xB0" "C\n");

  show(L"日本語", 2.5e-3f, 'x');
  show(L"日本語", 2.5e-3f, 'x');
  show(L"日本語", 2.5e-3f, 'x');
  lcd.print("T="); lcd.print("\xB0" "C\n");
/* Ёмкость меряется раз в минуту. */
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  const char* help = R"(Press "OK" to save, ← to go back)";


  show(L"日本語", 2.5e-3f, 'x');
  lcd.print("T="); lcd.print("\xB0" "C\n");
  const char* help = R"(Press "OK" to save, ← to go back)";

  lcd.print("T="); lcd.print("\xB0" "C\n");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");

  show(L"日本語", 2.5e-3f, 'x');
  show(L"日本語", 2.5e-3f, 'x');
/* Ёмкость меряется раз в минуту. */
/* Ёмкость меряется раз в минуту. */
  lcd.print("T="); lcd.print("\xB0" "C\n");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");

  lcd.print("T="); lcd.print("\xB0" "C\n");
/* Ёмкость меряется раз в минуту. */
  const char* help = R"(Press "OK" to save, ← to go back)";
/* Ёмкость меряется раз в минуту. */
  lcd.print("T="); lcd.print("\xB0" "C\n");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  lcd.print("T="); lcd.print("\xB0" "C\n");

  show(L"日本語", 2.5e-3f, 'x');
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  show(L"日本語", 2.5e-3f, 'x');
  lcd.print("T="); lcd.print("\xB0" "C\n");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  show(L"日本語", 2.5e-3f, 'x');
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  const char* help = R"(Press "OK" to save, ← to go back)";
  lcd.print("T="); lcd.print("\xB0" "C\n");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
/* Ёмкость меряется раз в минуту. */
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);

  const char* help = R"(Press "OK" to save, ← to go back)";
  const char* help = R"(Press "OK" to save, ← to go back)";
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  const char* help = R"(Press "OK" to save, ← to go back)";

  const char* help = R"(Press "OK" to save, ← to go back)";
/* Ёмкость меряется раз в минуту. */

  const char* help = R"(Press "OK" to save, ← to go back)";

  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  const char* help = R"(Press "OK" to save, ← to go back)";
  lcd.print("T="); lcd.print("\xB0" "C\n");
  lcd.print("T="); lcd.print("\xB0" "C\n");


  lcd.print("T="); lcd.print("\xB0" "C\n");
  const char* help = R"(Press "OK" to save, ← to go back)";
  lcd.print("T="); lcd.print("\xB0" "C\n");

  lcd.print("T="); lcd.print("\xB0" "C\n");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
/* Ёмкость меряется раз в минуту. */
  lcd.print("T="); lcd.print("\xB0" "C\n");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);


  show(L"日本語", 2.5e-3f, 'x');
  const char* help = R"(Press "OK" to save, ← to go back)";
  lcd.print("T="); lcd.print("\xB0" "C\n");
  show(L"日本語", 2.5e-3f, 'x');
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");

  show(L"日本語", 2.5e-3f, 'x');

  show(L"日本語", 2.5e-3f, 'x');
/* Ёмкость меряется раз в минуту. */
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  const char* help = R"(Press "OK" to save, ← to go back)";
  show(L"日本語", 2.5e-3f, 'x');
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");

  lcd.print("T="); lcd.print("\xB0" "C\n");
/* Ёмкость меряется раз в минуту. */

  const char* help = R"(Press "OK" to save, ← to go back)";
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");

  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  lcd.print("T="); lcd.print("\xB0" "C\n");
  const char* help = R"(Press "OK" to save, ← to go back)";
  lcd.print("T="); lcd.print("\xB0" "C\n");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
/* Ёмкость меряется раз в минуту. */
  show(L"日本語", 2.5e-3f, 'x');
  show(L"日本語", 2.5e-3f, 'x');
  lcd.print("T="); lcd.print("\xB0" "C\n");
/* Ёмкость меряется раз в минуту. */
/* Ёмкость меряется раз в минуту. */
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");

  lcd.print("T="); lcd.print("\xB0" "C\n");
  const char* help = R"(Press "OK" to save, ← to go back)";
  show(L"日本語", 2.5e-3f, 'x');
  show(L"日本語", 2.5e-3f, 'x');
/* Ёмкость меряется раз в минуту. */
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");

  show(L"日本語", 2.5e-3f, 'x');
  lcd.print("T="); lcd.print("\xB0" "C\n");
  const char* help = R"(Press "OK" to save, ← to go back)";
  const char* help = R"(Press "OK" to save, ← to go back)";
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
/* Ёмкость меряется раз в минуту. */

  lcd.print("T="); lcd.print("\xB0" "C\n");
/* Ёмкость меряется раз в минуту. */
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  lcd.print("T="); lcd.print("\xB0" "C\n");
/* Ёмкость меряется раз в минуту. */
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
/* Ёмкость меряется раз в минуту. */
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  show(L"日本語", 2.5e-3f, 'x');
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  show(L"日本語", 2.5e-3f, 'x');
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);

  show(L"日本語", 2.5e-3f, 'x');
  const char* help = R"(Press "OK" to save, ← to go back)";
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  show(L"日本語", 2.5e-3f, 'x');
  const char* help = R"(Press "OK" to save, ← to go back)";

  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
/* Ёмкость меряется раз в минуту. */
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  const char* help = R"(Press "OK" to save, ← to go back)";
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");

  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  const char* help = R"(Press "OK" to save, ← to go back)";
  lcd.print("T="); lcd.print("\xB0" "C\n");
/* Ёмкость меряется раз в минуту. */
  lcd.print("T="); lcd.print("\xB0" "C\n");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  lcd.print("T="); lcd.print("\xB0" "C\n");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  show(L"日本語", 2.5e-3f, 'x');
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
/* Ёмкость меряется раз в минуту. */
  const char* help = R"(Press "OK" to save, ← to go back)";
  const char* help = R"(Press "OK" to save, ← to go back)";
  lcd.print("T="); lcd.print("\xB0" "C\n");
  show(L"日本語", 2.5e-3f, 'x');
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  show(L"日本語", 2.5e-3f, 'x');
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
/* Ёмкость меряется раз в минуту. */
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  lcd.print("T="); lcd.print("\xB0" "C\n");
/* Ёмкость меряется раз в минуту. */
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  show(L"日本語", 2.5e-3f, 'x');
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  show(L"日本語", 2.5e-3f, 'x');

/* Ёмкость меряется раз в минуту. */
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  lcd.print("T="); lcd.print("\xB0" "C\n");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
/* Ёмкость меряется раз в минуту. */
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");


  show(L"日本語", 2.5e-3f, 'x');
/* Ёмкость меряется раз в минуту. */
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");

  show(L"日本語", 2.5e-3f, 'x');
/* Ёмкость меряется раз в минуту. */
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
/* Ёмкость меряется раз в минуту. */
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
  const char* help = R"(Press "OK" to save, ← to go back)";
  const char* help = R"(Press "OK" to save, ← to go back)";
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
/* Ёмкость меряется раз в минуту. */

/* Ёмкость меряется раз в минуту. */
/* Ёмкость меряется раз в минуту. */
  lcd.print("T="); lcd.print("\xB0" "C\n");
  u8g2.drawUTF8(0, 12, "Заряд: \u2588\u2591 ±5%");
/* Ёмкость меряется раз в минуту. */
/* Ёмкость меряется раз в минуту. */


/* Ёмкость меряется раз в минуту. */
  show(L"日本語", 2.5e-3f, 'x');
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);

  const char* help = R"(Press "OK" to save, ← to go back)";
  lcd.print("T="); lcd.print("\xB0" "C\n");
  lcd.print("T="); lcd.print("\xB0" "C\n");
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
  show(L"日本語", 2.5e-3f, 'x');
  const char* help = R"(Press "OK" to save, ← to go back)";
  snprintf(b, sizeof b, "%3d%% → %s", n, kItems[i]);
