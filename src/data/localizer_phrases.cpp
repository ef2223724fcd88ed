// The phrase table of Localizer. Each record lists the phrase in English, Spanish, simplified Chinese,
// traditional Chinese, Japanese, French, German, Italian, Dutch, Russian, Arabic and Korean. Many Arabic
// entries are stored as pre-shaped presentation forms in display order, as the text meshes show them.

#include "data/localizer.h"

namespace {
using T = Localizer::Translatable;
}

// The short labels that GetTerm and GetTermCapitalized search. The vector is a function-local
// static: the first call builds it, the language guarantees that this happens once even with
// several threads, and later calls return the same object. GetTranslated views it through a span,
// without copying, so it has to outlive the lookup, which a static does. GetTerm passes the table
// as an argument, so it is built on the first call even in English, where no record is searched.
const std::vector<Localizer::Translatable>& Localizer::terms() {
  // A text's position is its language, so a column cannot be skipped: leaving one out shifts those
  // after it into the wrong language. For "Settings", index 1 gives "Ajustes" and index 11 gives
  // "설정". Only the end may be cut short, as "Replay" shows: its single text is used for every
  // language and still counts as a match, with no warning. An empty string in a column would count
  // as present and be returned empty. T is written out because its constructor is explicit; bare
  // braces would not compile.
  static const std::vector<T> records = {
      T({"Languages", "Idiomas", "语言", "語言", "言語", "Langues", "Sprachen", "Lingue", "Talen", "Языки", "اللغات", "언어"}),
      T({"Language", "Idioma", "语言", "語言", "言語", "Langue", "Sprache", "Lingua", "Taal", "Язык", "اللغة", "언어"}),
      T({"Settings", "Ajustes", "设置", "設定", "設定", "Paramètres", "Einstellungen", "Impostazioni", "Instellingen", "Настройки", "الإعدادات", "설정"}),
      T({"Music On", "Música sí", "音乐开", "音樂開", "音楽オン", "Musique activée", "Musik an", "Musica sì", "Muziek aan", "Музыка вкл.", "الموسيقى تشغيل", "음악 켜기"}),
      T({"Music Off", "Música no", "音乐关", "音樂關", "音楽オフ", "Musique désactivée", "Musik aus", "Musica no", "Muziek uit", "Музыка выкл.", "الموسيقى إيقاف", "음악 끄기"}),
      T({"Sounds On", "Sonidos sí", "音效开", "音效開", "効果音オン", "Sons activés", "Töne an", "Suoni sì", "Geluid aan", "Звуки вкл.", "الأصوات تشغيل", "효과음 켜기"}),
      T({"Sounds Off", "Sonidos no", "音效关", "音效關", "効果音オフ", "Sons désactivés", "Töne aus", "Suoni no", "Geluid uit", "Звуки выкл.", "الأصوات إيقاف", "효과음 끄기"}),
      T({"Alerts On", "Alertas sí", "提醒开", "提醒開", "通知オン", "Alertes activées", "Hinweise an", "Avvisi sì", "Meldingen aan", "Оповещения вкл.", "التنبيهات تشغيل", "알림 켜기"}),
      T({"Alerts Off", "Alertas no", "提醒关", "提醒關", "通知オフ", "Alertes désactivées", "Hinweise aus", "Avvisi no", "Meldingen uit", "Оповещения выкл.", "التنبيهات إيقاف", "알림 끄기"}),
      T({"Upgrade", "Entendido", "好的", "好的", "分かりました", "D'accord", "OK", "Preso", "Gesnapt", "Хорошо", "حصلت عليه", "알겠습니다"}),
      T({"OK", "Aceptar", "确定", "確定", "OK", "OK", "OK", "OK", "OK", "ОК", "ﻖﻓﺍﻮﻣ", "확인"}),
      T({"No thanks", "No, gracias", "不用了", "不用了", "結構です", "Non merci", "Nein danke", "No grazie", "Nee, bedankt", "Нет, спасибо", "ﺍﺮﻜﺷ ﻻ", "괜찮습니다"}),
      T({"Not Ready", "No está listo", "尚未就绪", "尚未就緒", "準備中", "Pas prêt", "Nicht bereit", "Non pronto", "Niet klaar", "Не готово", "ﺰﻫﺎﺟ ﺮﻴﻏ", "준비되지 않음"}),
      T({"Upgrade", "Actualizar", "升级", "升級", "アップデート", "Mise à jour", "Aktualisierung", "Aggiorna", "Upgrade", "Обновление", "ﺔﻴﻗﺮﺗ", "업그레이드"}),
      T({"Notifications", "Notificaciones", "通知", "通知", "お知らせ", "Notifications", "Benachrichtigungen", "Notifiche", "Meldingen", "Уведомления", "ﺕﺍﺭﺎﻌﺷﻹﺍ", "알림"}),
      T({"Price", "Precio", "价格", "價格", "価格", "Prix", "Preis", "Prezzo", "Prijs", "Цена", "ﺮﻌﺴﻟﺍ", "가격"}),
      T({"Last", "Última", "上次", "上次", "前回", "Dernier", "Letzte", "Ultima", "Laatste", "Последний", "ﺮﻴﺧﻷﺍ", "최근"}),
      T({"Best", "Mejor", "最佳", "最佳", "ベスト", "Meilleur", "Beste", "Migliore", "Beste", "Лучший", "ﻞﻀﻓﻷﺍ", "최고"}),
      T({"Complete", "Completado", "完成", "完成", "クリア", "Terminé", "Geschafft", "Completato", "Voltooid", "Пройдено", "ﻞﻤﺘﻜﻣ", "완료"}),
      T({"balls", "bolas", "球", "球", "ボール", "balles", "Bälle", "palle", "ballen", "шаров", "ﺕﺍﺮﻛ", "공"}),
      T({"{0} balls left", "Quedan {0} bolas", "剩余{0}个球", "剩餘{0}個球", "残りボール{0}個", "{0} balles restantes", "Noch {0} Bälle", "{0} palle rimaste", "Nog {0} ballen", "Осталось шаров: {0}", "ﺔﻴﻘﺘﺒﻣ ﺕﺍﺮﻛ {0}", "남은 공 {0}개"}),
      T({"{0} ball left", "Queda {0} bola", "剩余{0}个球", "剩餘{0}個球", "残りボール{0}個", "{0} balle restante", "Noch {0} Ball", "{0} palla rimasta", "Nog {0} bal", "Остался шар: {0}", "ﺔﻴﻘﺘﺒﻣ ﺓﺮﻛ {0}", "남은 공 {0}개"}),
      T({"out of balls", "sin bolas", "球用完了", "球用完了", "ボール切れ", "plus de balles", "keine Bälle mehr", "palle finite", "geen ballen meer", "шары закончились", "ﺕﺍﺮﻜﻟﺍ ﺕﺪﻔﻧ", "공이 없습니다"}),
      T({"get balls", "conseguir bolas", "获取球", "獲取球", "ボールを入手", "obtenir des balles", "Bälle holen", "ottieni palle", "ballen halen", "получить шары", "ﺕﺍﺮﻛ ﻰﻠﻋ ﻞﺼﺣﺍ", "공 받기"}),
      T({"more", "más", "更多", "更多", "もっと", "plus", "mehr", "altro", "meer", "ещё", "ﺪﻳﺰﻤﻟﺍ", "더 보기"}),
      T({"Recharge in:", "Recarga en:", "恢复倒计时：", "恢復倒數：", "回復まで：", "Recharge dans :", "Aufladen in:", "Ricarica tra:", "Opladen over:", "Восстановление через:", "ﺪﻌﺑ ﻦﺤﺸﻟﺍ", "충전까지:"}),
      T({"minutes", "minutos", "分钟", "分鐘", "分", "minutes", "Minuten", "minuti", "minuten", "минут", "ﻖﺋﺎﻗﺩ", "분"}),
      T({"seconds", "segundos", "秒", "秒", "秒", "secondes", "Sekunden", "secondi", "seconden", "а(ы)", "ﺔﻴﻧﺎﺛ", "초"}),
      T({"Done", "Hecho", "完成", "完成", "完了", "Terminé", "Fertig", "Fatto", "Klaar", "Готово", "ﻢﺗ", "완료"}),
      T({"Unlimited", "Ilimitado", "无限", "無限", "無制限", "Illimité", "Unbegrenzt", "Illimitato", "Onbeperkt", "Без ограничений", "ﺩﻭﺪﺤﻣ ﺮﻴﻏ", "무제한"}),
      T({"Get {0} free", "Consigue {0} gratis", "免费获得{0}", "免費獲得{0}", "{0}を無料で入手", "Obtenez {0} gratuitement", "{0} gratis holen", "Ottieni {0} gratis", "Krijg {0} gratis", "Получите {0} бесплатно", "ﺎﻧﺎﺠﻣ {0} ﻰﻠﻋ ﻞﺼﺣﺍ", "{0} 무료로 받기"}),
      T({"or", "o", "或", "或", "または", "ou", "oder", "o", "of", "или", "ﻭﺃ", "또는"}),
      T({"Reading", "Leyendo", "读取中", "讀取中", "読み込み中", "Lecture", "Lesen", "Lettura", "Lezen", "Чтение", "ﺓﺀﺍﺮﻘﻟﺍ", "읽는 중"}),
      T({"Loading", "Cargando", "加载中", "載入中", "ロード中", "Chargement", "Laden", "Caricamento", "Laden", "Загрузка", "ﻞﻴﻤﺤﺘﻟﺍ", "로딩 중"}),
      T({"Configuring", "Configurando", "配置中", "配置中", "設定中", "Configuration", "Konfigurieren", "Configurazione", "Configureren", "Настройка", "ﺩﺍﺪﻋﻹﺍ", "구성 중"}),
      T({"Creating", "Creando", "创建中", "建立中", "作成中", "Création", "Erstellen", "Creazione", "Aanmaken", "Создание", "ءﺎﺸﻧﻹﺍ", "생성 중"}),
      T({"No Internet", "Sin Internet", "无网络连接", "無網路連線", "インターネット未接続", "Pas d'Internet", "Kein Internet", "Nessuna connessione", "Geen internet", "Нет интернета", "ﺖﻧﺮﺘﻧﺇ ﻻ", "인터넷 없음"}),
      T({"Connecting", "Conectando", "连接中", "連線中", "接続中", "Connexion", "Verbinden", "Connessione", "Verbinden", "Подключение", "ﻝﺎﺼﺗﻻﺍ", "연결 중"}),
      T({"Please try again", "Inténtalo de nuevo", "请重试", "請重試", "もう一度お試しください", "Veuillez réessayer", "Bitte versuche es erneut", "Riprova", "Probeer het opnieuw", "Попробуйте ещё раз", "ﻯﺮﺧﺃ ﺓﺮﻣ ﻝﻭﺎﺣ", "다시 시도해 주세요"}),
      T({"Share", "Compartir", "分享", "分享", "シェア", "Partager", "Teilen", "Condividi", "Delen", "Поделиться", "ﺔﻛﺭﺎﺸﻣ", "공유"}),
      T({"Watch Video", "Ver vídeo", "观看视频", "觀看影片", "動画を見る", "Regarder la vidéo", "Video ansehen", "Guarda il video", "Video bekijken", "Смотреть видео", "ﻮﻳﺪﻴﻔﻟﺍ ﺓﺪﻫﺎﺸﻣ", "동영상 보기"}),
      T({"Free", "Gratis", "免费", "免費", "無料", "Gratuit", "Gratis", "Gratis", "Gratis", "Бесплатно", "ﻲﻧﺎﺠﻣ", "무료"}),
      T({"Restore", "Restaurar", "恢复", "恢復", "復元", "Restaurer", "Wiederherstellen", "Ripristina", "Herstellen", "Восстановить", "ﺓﺩﺎﻌﺘﺳﺍ", "복원"}),
      T({"Close", "Cerrar", "关闭", "關閉", "閉じる", "Fermer", "Schließen", "Chiudi", "Sluiten", "Закрыть", "ﻕﻼﻏﺇ", "닫기"}),
      T({"Paused", "Pausa", "暂停", "暫停", "一時停止", "Tenir", "Halten", "tenere", "Greep", "Пауза", "ﻒﻗﻮﺗ", "중지"}),
      T({"Tip", "Consejo", "提示", "提示", "ヒント", "Astuce", "Tipp", "Suggerimento", "Tip", "Совет", "ﺢﻴﻤﻠﺗ", "팁"}),
      T({"Rate Game", "Valorar juego", "评价游戏", "評價遊戲", "ゲームを評価", "Noter le jeu", "Spiel bewerten", "Valuta il gioco", "Game beoordelen", "Оценить игру", "ﺔﺒﻌﻠﻟﺍ ﻢﻴﻴﻘﺗ", "게임 평가"}),
      T({"Having fun?", "¿Te diviertes?", "玩得开心吗？", "玩得開心嗎？", "楽しんでいますか？", "Vous vous amusez ?", "Hast du Spaß?", "Ti stai divertendo?", "Heb je plezier?", "Нравится игра?", "؟ﻊﺘﻤﺘﺴﺗ ﻞﻫ", "재미있나요?"}),
      T({"Please rate the game and let us know.", "Valora el juego y cuéntanos qué te parece.", "请为游戏评分，告诉我们你的想法。", "請為遊戲評分，告訴我們你的想法。", "ゲームを評価して感想を聞かせてください。", "Notez le jeu et dites-nous ce que vous en pensez.", "Bitte bewerte das Spiel und sag uns deine Meinung.", "Valuta il gioco e facci sapere cosa ne pensi.", "Beoordeel de game en laat ons weten wat je ervan vindt.", "Пожалуйста, оцените игру и поделитесь мнением.", "ﺎﻨﻴﻟﺇ ﻚﻳﺃﺭ ﻞﺳﺭﺃﻭ ﺔﺒﻌﻠﻟﺍ ﻢﻴﻴﻘﺘﺑ ﻢﻗ", "게임을 평가하고 의견을 알려 주세요."}),
      T({"Level Upgraded", "Nivel mejorado", "关卡已升级", "關卡已升級", "レベルがアップデートされました", "Niveau amélioré", "Level verbessert", "Livello aggiornato", "Level verbeterd", "Уровень обновлён", "ﻯﻮﺘﺴﻤﻟﺍ ﺔﻴﻗﺮﺗ ﺖﻤﺗ", "레벨 업그레이드됨"}),
      T({"Replay"}),
      T({"."}),
      T({"Spooling", "Preparando", "缓冲中", "緩衝中", "準備中", "Préparation", "Vorbereiten", "Preparazione", "Voorbereiden", "Подготовка", "ﺮﻴﻀﺤﺘﻟﺍ", "준비 중"}),
      T({"Extending", "Ampliando", "扩展中", "擴展中", "拡張中", "Extension", "Erweitern", "Estensione", "Uitbreiden", "Расширение", "ﻊﻴﺳﻮﺘﻟﺍ", "확장 중"}),
      T({"Grooving", "Al ritmo", "律动中", "律動中", "ノリノリ", "En rythme", "Im Groove", "A ritmo", "Op de beat", "В ритме", "ﻉﺎﻘﻳﻹﺍ ﻊﻣ", "그루브 중"}),
  };
  // Keys are compared whole, punctuation included: "Recharge in:" is found, "Recharge in" is not.
  // A marker such as {0} is part of the key and comes back unfilled, so look up "{0} balls left"
  // and put the number in afterwards. Each translation places the marker where its grammar needs
  // it: with 3 the Spanish text reads "Quedan 3 bolas" and the German "Noch 3 Bälle". Singular and
  // plural are separate records, and the caller picks one. Upper-casing leaves the marker intact,
  // as it holds no letters.
  return records;
}

// The sentences and sentence parts that GetLine and GetLineCapitalized search, built once on the
// first call and shared like the terms. The two tables are searched separately: "Tap to start"
// passed to GetTerm finds nothing and, outside English, comes back in English with a warning.
// Changing the English wording of a record changes its key, so callers that pass the old wording
// stop matching, and this shows only at run time. A difference in ASCII letter case alone is still
// found by the second search.
const std::vector<Localizer::Translatable>& Localizer::lines() {
  // The first record is a beginning, and short records such as "open the store" are worded to
  // follow it: "You must be connected to the internet to " plus "open the store". Its closing
  // space belongs to the key, because the lookup does not trim; without that space the record is
  // missed. Each language handles the join in its own text: Spanish also ends in a space, Chinese
  // has none and Japanese ends in a colon. The Arabic text carries its space at the front, since
  // display order puts the end of the sentence first.
  static const std::vector<T> records = {
      T({"You must be connected to the internet to ", "Debes estar conectado a Internet para ", "你必须连接互联网才能", "你必須連接網際網路才能", "次の操作にはインターネット接続が必要です：", "Vous devez être connecté à Internet pour ", "Du musst mit dem Internet verbunden sein, um ", "Devi essere connesso a Internet per ", "Je moet verbonden zijn met internet om ", "Нужно подключение к интернету, чтобы ", " ﻞﺟﺃ ﻦﻣ ﺖﻧﺮﺘﻧﻹﺎﺑ ﻻﻮﺻﻮﻣ ﻥﻮﻜﺗ ﻥﺃ ﺐﺠﻳ", "다음을 하려면 인터넷에 연결해야 합니다: "}),
      T({"watch a video for free balls", "ver un vídeo y conseguir bolas gratis", "观看视频获得免费球", "觀看影片獲得免費球", "動画を見て無料のボールをもらう", "regarder une vidéo pour des balles gratuites", "ein Video für gratis Bälle anzusehen", "guardare un video per avere palle gratis", "een video te kijken voor gratis ballen", "посмотреть видео и получить шары", "ﺔﻴﻧﺎﺠﻣ ﺕﺍﺮﻛ ﻞﺑﺎﻘﻣ ﻮﻳﺪﻴﻓ ﺓﺪﻫﺎﺸﻣ", "동영상을 보고 무료 공 받기"}),
      T({"open the store", "abrir la tienda", "打开商店", "打開商店", "ストアを開く", "ouvrir la boutique", "den Shop zu öffnen", "aprire il negozio", "de winkel te openen", "открыть магазин", "ﺮﺠﺘﻤﻟﺍ ﺢﺘﻓ", "상점 열기"}),
      T({"access achievements", "acceder a los logros", "查看成就", "查看成就", "実績を見る", "accéder aux succès", "Erfolge aufzurufen", "accedere agli obiettivi", "prestaties te bekijken", "открыть достижения", "ﺕﺍﺯﺎﺠﻧﻹﺍ ﻰﻟﺇ ﻝﻮﺻﻮﻟﺍ", "업적 보기"}),
      T({"share your score", "compartir tu puntuación", "分享你的成绩", "分享你的成績", "スコアをシェアする", "partager votre score", "deine Punkte zu teilen", "condividere il punteggio", "je score te delen", "поделиться результатом", "ﻚﺘﺠﻴﺘﻧ ﺔﻛﺭﺎﺸﻣ", "점수 공유하기"}),
      T({"rate game", "valorar el juego", "评价游戏", "評價遊戲", "ゲームを評価する", "noter le jeu", "das Spiel zu bewerten", "valutare il gioco", "de game te beoordelen", "оценить игру", "ﺔﺒﻌﻠﻟﺍ ﻢﻴﻴﻘﺗ", "게임 평가하기"}),
      T({"This will turn off ball recharge notification", "Esto desactivará el aviso de recarga de bolas", "这将关闭球恢复通知", "這將關閉球恢復通知", "ボール回復の通知がオフになります", "Cela désactivera la notification de recharge des balles", "Damit wird die Benachrichtigung zum Aufladen der Bälle ausgeschaltet", "Questo disattiverà la notifica di ricarica delle palle", "Hiermee zet je de melding voor opgeladen ballen uit", "Это отключит уведомление о восстановлении шаров", "ﺕﺍﺮﻜﻟﺍ ﻦﺤﺷ ﺭﺎﻌﺷﺇ ﻑﺎﻘﻳﺇ ﻰﻟﺇ ﺍﺬﻫ ﻱﺩﺆﻴﺳ", "공 충전 알림이 꺼집니다"}),
      T({"Recording is not available on this device", "La grabación no está disponible en este dispositivo", "此设备无法录制", "此裝置無法錄製", "この端末では録画できません", "L'enregistrement n'est pas disponible sur cet appareil", "Aufnahmen sind auf diesem Gerät nicht möglich", "La registrazione non è disponibile su questo dispositivo", "Opnemen is niet beschikbaar op dit apparaat", "Запись недоступна на этом устройстве", "ﺯﺎﻬﺠﻟﺍ ﺍﺬﻫ ﻰﻠﻋ ﺮﻓﺍﻮﺘﻣ ﺮﻴﻏ ﻞﻴﺠﺴﺘﻟﺍ", "이 기기에서는 녹화할 수 없습니다"}),
      T({"Pressing this button will record your next game for sharing online", "Al pulsar este botón se grabará tu próxima partida para compartirla en línea", "按下此按钮将录制你的下一局游戏以便在线分享", "按下此按鈕將錄製你的下一局遊戲以便線上分享", "このボタンを押すと次のプレイを録画してオンラインでシェアできます", "Appuyez sur ce bouton pour enregistrer votre prochaine partie et la partager en ligne", "Mit dieser Taste wird dein nächstes Spiel aufgenommen, damit du es online teilen kannst", "Premendo questo pulsante registrerai la prossima partita da condividere online", "Met deze knop neem je je volgende potje op om online te delen", "Эта кнопка запишет следующую игру, чтобы поделиться ею в сети", "ﺖﻧﺮﺘﻧﻹﺍ ﺮﺒﻋ ﺎﻬﺘﻛﺭﺎﺸﻤﻟ ﺔﻴﻟﺎﺘﻟﺍ ﻚﺘﺒﻌﻟ ﻞﻴﺠﺴﺗ ﻰﻟﺇ ﺭﺰﻟﺍ ﺍﺬﻫ ﻂﻐﺿ ﻱﺩﺆﻳ", "이 버튼을 누르면 다음 게임을 녹화해 온라인에 공유할 수 있습니다"}),
      T({"Sadly a video is not yet cached and ready for you - just a moment", "Aún no hay ningún vídeo listo para ti; espera un momento", "抱歉，视频尚未准备好，请稍候", "抱歉，影片尚未準備好，請稍候", "動画の準備がまだできていません。少々お待ちください", "Désolé, aucune vidéo n'est encore prête, un instant", "Leider ist noch kein Video bereit – einen Moment bitte", "Purtroppo nessun video è ancora pronto, attendi un momento", "Helaas staat er nog geen video klaar, een ogenblik", "К сожалению, видео ещё не готово — подождите немного", "ﺔﻈﺤﻟ ﺮﻈﺘﻧﺍ - ﺪﻌﺑ ﺰﻫﺎﺟ ﻮﻳﺪﻴﻓ ﻻ ﻒﺳﻸﻟ", "아직 준비된 동영상이 없습니다. 잠시만 기다려 주세요"}),
      T({"The video could not be shown", "No se pudo mostrar el vídeo", "无法播放视频", "無法播放影片", "動画を再生できませんでした", "La vidéo n'a pas pu être affichée", "Das Video konnte nicht gezeigt werden", "Impossibile mostrare il video", "De video kon niet worden getoond", "Не удалось показать видео", "ﻮﻳﺪﻴﻔﻟﺍ ﺽﺮﻋ ﺭﺬﻌﺗ", "동영상을 표시할 수 없습니다"}),
      T({"Would you like to be automatically notified when your balls have recharged?", "¿Quieres recibir un aviso cuando tus bolas se hayan recargado?", "球恢复后是否自动通知你？", "球恢復後是否自動通知你？", "ボールが回復したら自動でお知らせしますか？", "Voulez-vous être prévenu automatiquement quand vos balles sont rechargées ?", "Möchtest du automatisch benachrichtigt werden, wenn deine Bälle aufgeladen sind?", "Vuoi ricevere un avviso quando le tue palle si sono ricaricate?", "Wil je automatisch een melding krijgen als je ballen zijn opgeladen?", "Сообщать автоматически, когда шары восстановятся?", "؟ﻚﺗﺍﺮﻛ ﻦﺤﺷ ﺪﻨﻋ ﺎﻴﺋﺎﻘﻠﺗ ﻚﻬﻴﺒﻨﺗ ﺪﻳﺮﺗ ﻞﻫ", "공이 충전되면 자동으로 알려 드릴까요?"}),
      T({"Your balls have recharged and are ready to be used", "Tus bolas se han recargado y están listas", "你的球已恢复，可以使用了", "你的球已恢復，可以使用了", "ボールが回復しました。いつでも使えます", "Vos balles sont rechargées et prêtes", "Deine Bälle sind aufgeladen und bereit", "Le tue palle sono ricaricate e pronte", "Je ballen zijn opgeladen en klaar voor gebruik", "Шары восстановлены и готовы", "ﻡﺍﺪﺨﺘﺳﻼﻟ ﺓﺰﻫﺎﺟ ﻲﻫﻭ ﻚﺗﺍﺮﻛ ﻦﺤﺷ ﻢﺗ", "공이 충전되어 사용할 수 있습니다"}),
      T({"Turns off recharge notification", "Desactiva el aviso de recarga", "关闭恢复通知", "關閉恢復通知", "回復の通知をオフにします", "Désactive la notification de recharge", "Schaltet die Aufladebenachrichtigung aus", "Disattiva la notifica di ricarica", "Zet de oplaadmelding uit", "Отключает уведомление о восстановлении", "ﻦﺤﺸﻟﺍ ﺭﺎﻌﺷﺇ ﻒﻗﻮﻳ", "충전 알림을 끕니다"}),
      T({"The ball recharge notification has been enabled.", "Se ha activado el aviso de recarga de bolas.", "球恢复通知已开启。", "球恢復通知已開啟。", "ボール回復の通知をオンにしました。", "La notification de recharge des balles est activée.", "Die Benachrichtigung zum Aufladen der Bälle ist eingeschaltet.", "La notifica di ricarica delle palle è attiva.", "De melding voor opgeladen ballen staat aan.", "Уведомление о восстановлении шаров включено.", ".ﺕﺍﺮﻜﻟﺍ ﻦﺤﺷ ﺭﺎﻌﺷﺇ ﻞﻴﻌﻔﺗ ﻢﺗ", "공 충전 알림이 켜졌습니다."}),
      T({"You must sign in to the game service to access leaderboards.", "Debes iniciar sesión en el servicio de juegos para ver las clasificaciones.", "你必须登录游戏服务才能查看排行榜。", "你必須登入遊戲服務才能查看排行榜。", "ランキングを見るにはゲームサービスにサインインしてください。", "Vous devez vous connecter au service de jeux pour voir les classements.", "Du musst dich beim Spieldienst anmelden, um die Bestenlisten zu sehen.", "Devi accedere al servizio di gioco per vedere le classifiche.", "Je moet inloggen bij de gameservice om de ranglijsten te bekijken.", "Войдите в игровой сервис, чтобы открыть таблицы лидеров.", ".ﻦﻳﺭﺪﺼﺘﻤﻟﺍ ﺕﺎﺣﻮﻟ ﻰﻟﺇ ﻝﻮﺻﻮﻠﻟ ﺏﺎﻌﻟﻷﺍ ﺔﻣﺪﺧ ﻲﻓ ﻝﻮﺧﺪﻟﺍ ﻚﻴﻠﻋ ﺐﺠﻳ", "리더보드를 보려면 게임 서비스에 로그인해야 합니다."}),
      T({"You must sign in to the store's game services to access leaderboards.", "Debes iniciar sesión en los servicios de juegos de la tienda para ver las clasificaciones.", "你必须登录商店的游戏服务才能查看排行榜。", "你必須登入商店的遊戲服務才能查看排行榜。", "ランキングを見るにはストアのゲームサービスにサインインしてください。", "Vous devez vous connecter aux services de jeux de la boutique pour voir les classements.", "Du musst dich bei den Spieldiensten des Stores anmelden, um die Bestenlisten zu sehen.", "Devi accedere ai servizi di gioco dello store per vedere le classifiche.", "Je moet inloggen bij de gameservices van de winkel om de ranglijsten te bekijken.", "Войдите в игровые сервисы магазина, чтобы открыть таблицы лидеров.", ".ﻦﻳﺭﺪﺼﺘﻤﻟﺍ ﺕﺎﺣﻮﻟ ﻰﻟﺇ ﻝﻮﺻﻮﻠﻟ ﺮﺠﺘﻤﻟﺍ ﺏﺎﻌﻟﺃ ﺕﺎﻣﺪﺧ ﻲﻓ ﻝﻮﺧﺪﻟﺍ ﻚﻴﻠﻋ ﺐﺠﻳ", "리더보드를 보려면 스토어의 게임 서비스에 로그인해야 합니다."}),
      T({"Slide THUMB below ball\nfor better control", "Desliza el PULGAR bajo la bola\npara controlarla mejor", "拇指在球下方滑动\n控制更精准", "拇指在球下方滑動\n控制更精準", "ボールの下で親指をスライド\nすると操作しやすい", "Glissez le POUCE sous la balle\npour mieux la contrôler", "DAUMEN unter dem Ball wischen\nfür bessere Kontrolle", "Scorri il POLLICE sotto la palla\nper controllarla meglio", "Schuif je DUIM onder de bal\nvoor betere controle", "Ведите БОЛЬШИМ пальцем под шаром\nдля лучшего управления", "ﺓﺮﻜﻟﺍ ﺖﺤﺗ ﻡﺎﻬﺑﻹﺍ ﻙﺮﺣ\nﻞﻀﻓﺃ ﻢﻜﺤﺘﻟ", "공 아래에서 엄지를 밀면\n더 잘 조종할 수 있습니다"}),
      T({"Slide finger below ball\nfor better control", "Desliza el dedo bajo la bola\npara controlarla mejor", "手指在球下方滑动\n控制更精准", "手指在球下方滑動\n控制更精準", "ボールの下で指をスライド\nすると操作しやすい", "Glissez le doigt sous la balle\npour mieux la contrôler", "Finger unter dem Ball wischen\nfür bessere Kontrolle", "Scorri il dito sotto la palla\nper controllarla meglio", "Schuif je vinger onder de bal\nvoor betere controle", "Ведите пальцем под шаром\nдля лучшего управления", "ﺓﺮﻜﻟﺍ ﺖﺤﺗ ﻊﺒﺻﻹﺍ ﻙﺮﺣ\nﻞﻀﻓﺃ ﻢﻜﺤﺘﻟ", "공 아래에서 손가락을 밀면\n더 잘 조종할 수 있습니다"}),
      T({"Tap to start", "Toca para empezar", "点击开始", "點擊開始", "タップしてスタート", "Touchez pour commencer", "Tippen zum Starten", "Tocca per iniziare", "Tik om te beginnen", "Нажмите, чтобы начать", "ءﺪﺒﻠﻟ ﺮﻘﻧﺍ", "탭하여 시작"}),
      T({"New Level 8(Ⅷ) is coming! Cool & new \"Vozadid\", added invisible blocks, challenge your speed and reaction limit!", "¡Llega el nuevo nivel 8(Ⅷ)! El nuevo y genial \"Vozadid\" trae bloques invisibles: ¡pon a prueba tu velocidad y tus reflejos!", "新关卡8(Ⅷ)即将到来！全新酷炫的\"Vozadid\"加入了隐形方块，挑战你的速度与反应极限！", "新關卡8(Ⅷ)即將到來！全新酷炫的\"Vozadid\"加入了隱形方塊，挑戰你的速度與反應極限！", "新レベル8(Ⅷ)登場！クールな新曲\"Vozadid\"に見えないブロックが追加。スピードと反射神経の限界に挑もう！", "Le nouveau niveau 8(Ⅷ) arrive ! Le tout nouveau \"Vozadid\" ajoute des blocs invisibles : défiez votre vitesse et vos réflexes !", "Das neue Level 8(Ⅷ) kommt! Das coole neue \"Vozadid\" bringt unsichtbare Blöcke – teste deine Geschwindigkeit und Reaktion!", "Arriva il nuovo livello 8(Ⅷ)! Il nuovo fantastico \"Vozadid\" aggiunge blocchi invisibili: sfida la tua velocità e i tuoi riflessi!", "Nieuw level 8(Ⅷ) komt eraan! Het coole nieuwe \"Vozadid\" heeft onzichtbare blokken: test je snelheid en reactievermogen!", "Новый уровень 8(Ⅷ) уже скоро! Крутой новый \"Vozadid\" с невидимыми блоками — испытайте свою скорость и реакцию!", "!ﻚﻠﻌﻓ ﺩﺭﻭ ﻚﺘﻋﺮﺳ ﻯﺪﺤﺗ ،ﺔﻴﻔﺧ ﻞﺘﻛ ﻊﻣ \"Vozadid\" ﺪﻳﺪﺠﻟﺍ !ﻡﺩﺎﻗ (Ⅷ)8 ﺪﻳﺪﺠﻟﺍ ﻯﻮﺘﺴﻤﻟﺍ", "새 레벨 8(Ⅷ)이 온다! 멋진 신곡 \"Vozadid\"에 보이지 않는 블록이 추가되었습니다. 속도와 반응의 한계에 도전하세요!"}),
  };
  // Line breaks are part of both key and result: the "Slide finger below ball" record matches only
  // if the caller's text has the newline in the same place. In the Arabic texts of those two-line
  // records each line is reversed on its own, so the first line still comes first; reversing the
  // whole text would swap them. For the same reason a full stop or question mark stands at the
  // start of an Arabic line. An edit to such a text must keep this order and the shaped letters.
  return records;
}

// The records behind GetNumber, holding the decimal texts "1" to "20". Each has one text, so Get
// falls back to it in every language and the digits come back as they went in. What a record adds
// is the match itself: it keeps GetTranslated from logging a warning. Outside English, 20 is found
// quietly, while 0, 21 and negative numbers are not found; they log the warning and still return
// their digits.
const std::vector<Localizer::Translatable>& Localizer::numbers() {
  // The lambda is called on the spot, which lets a loop fill a vector that is const from then on.
  // It runs only while the static is being initialised, so later calls skip the loop. If building
  // throws, the static stays uninitialised and the next call tries again.
  static const std::vector<T> records = [] {
    std::vector<T> all;
    // Both ends are included, giving twenty records, with n at position n - 1; lookups go by text
    // and do not rely on that position. The inner braces make a list of one string, so element 0,
    // the key, is the number's text: n = 7 stores {"7"}. To give a number its own wording in some
    // language, its record needs the texts of all languages before that one too, in the order the
    // other tables use.
    for (int n = 1; n <= 20; ++n) all.emplace_back(std::vector<std::string>{std::to_string(n)});
    return all;
  }();
  // The reference stays valid until static objects are destroyed at exit, so the span made from it
  // in GetNumber cannot outlive its records during normal running.
  return records;
}

// The names to offer in a language picker, in the order of the language list. An entry's position
// is therefore the language's index, and the position a player picks can go straight to
// SetLanguageTo(int). Sorting or filtering a copy breaks that link unless the original index is
// kept with each name. These texts come from a different column than the result of
// GetCurrentLanguage, which is the enumerator's name, so do not compare the two to find the
// current entry; compare indices.
const std::vector<std::string>& Localizer::GetLanguages() {
// Picks one column from each row of the language list and adds a comma, so the rows expand into an
// initialiser list; the comma after the last is allowed there. The parameters must match the
// list's columns in number and order: a column added to the list has to be added here and in the
// similar macros of GetCurrentLanguage and GetJaneByLanguage.
#define TR_LANGUAGE_PICKER_NAME(X, Name, column, code, pickerName, tableName, localisation) pickerName,
  // The macro is expanded on this line, so it may be undefined right after. Because the
  // enumeration and these names grow from the same list, a new language appears in both at the
  // same index; the phrase records do not follow by themselves and show English for it until a
  // text is added at their end.
  static const std::vector<std::string> languageNames = {TR_LANGUAGES(TR_LANGUAGE_PICKER_NAME, _)};
#undef TR_LANGUAGE_PICKER_NAME
  // Shared and read-only: GetLanguagesCapitalized walks it and puts the upper-cased names into a
  // new vector, leaving these as they are.
  return languageNames;
}
